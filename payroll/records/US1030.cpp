#include "payroll/records/US1030.h"
