#include "payroll/records/US2190.h"
