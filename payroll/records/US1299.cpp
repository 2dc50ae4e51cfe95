#include "payroll/records/US1299.h"
