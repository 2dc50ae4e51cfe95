#include "payroll/records/US1035.h"
