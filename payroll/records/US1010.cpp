#include "payroll/records/US1010.h"
