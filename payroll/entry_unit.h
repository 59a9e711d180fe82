#pragma once
// The unit name shown beside an entry's reference, from its register item.
#include <string>

#include "payroll/pay_item_register.h"

namespace tv {

// UnitName of the item's unit (field 6) for the worker's salary unit; ""
// without an item.
std::string EntryUnitName(const PayItemRecord* item, int code, int salaryUnit);

}  // namespace tv
