#include "payroll/records/US1005.h"
