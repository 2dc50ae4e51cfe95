#include "payroll/records/US1050.h"
