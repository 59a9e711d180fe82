#pragma once
// The average detail list the receipt dialog shows on request.
#include <string>
#include <vector>

#include "payroll/receipt/receipt_model.h"

namespace tv {

// The lines of the average behind the receipt's thirteenth salary: over the
// thirteenth window (ThirteenthWindow), or over the 12 months before the
// competence when that window holds no month (a January receipt).
std::vector<std::string> AverageDetailLines(const ReceiptModel& m);

}  // namespace tv
