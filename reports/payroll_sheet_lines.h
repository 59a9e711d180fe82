#pragma once
// The payroll sheet as the text lines of its report window: every receipt
// with its entries and net, the totals by pay item, the bases and the
// employer's charges, every line within the 86 columns report 420 is
// printed in.
#include <string>
#include <vector>

#include "payroll/sheet/payroll_sheet.h"

namespace tv {

// The column heading of the lines.
std::string PayrollSheetHeading();

std::vector<std::string> PayrollSheetLines(const PayrollSheet& sheet);

}  // namespace tv
