#include "payroll/records/US1040.h"
