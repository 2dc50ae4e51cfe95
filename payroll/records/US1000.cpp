#include "payroll/records/US1000.h"
