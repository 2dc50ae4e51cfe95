#include "payroll/records/US1080.h"
