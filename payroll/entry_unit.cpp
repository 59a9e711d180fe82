#include "payroll/entry_unit.h"

#include "payroll/pay_item_names.h"

namespace tv {

std::string EntryUnitName(const PayItemRecord* item, int code, int salaryUnit) {
  if (!item) return "";
  const std::string unit = (*item)[kFieldUnit];
  return UnitName(code, unit.empty() ? ' ' : unit[0], salaryUnit);
}

}  // namespace tv
