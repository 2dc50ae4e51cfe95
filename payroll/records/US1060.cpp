#include "payroll/records/US1060.h"
