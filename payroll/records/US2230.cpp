#include "payroll/records/US2230.h"
