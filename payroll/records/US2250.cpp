#include "payroll/records/US2250.h"
