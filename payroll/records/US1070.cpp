#include "payroll/records/US1070.h"
