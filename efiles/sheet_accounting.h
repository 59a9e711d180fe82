#pragma once
// Which amounts of a payroll sheet go under which accounting group: see
// docs/PAYROLL_SHEET.md "Accounting groups".
#include <string>
#include <vector>

#include "payroll/sheet/payroll_sheet.h"

namespace tv {

// The group of a pay item's total on the sheet; 0 when the item is not booked
// (informative entries and deductions without a group of their own, which
// stay inside the net paid).
int AccountingGroupOfItem(int code, int kind);

// Adds every total of the sheet to the accounting list.
void AddSheetToAccountingList(const PayrollSheet& sheet, std::vector<std::string>& lines);

}  // namespace tv
