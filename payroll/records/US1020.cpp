#include "payroll/records/US1020.h"
