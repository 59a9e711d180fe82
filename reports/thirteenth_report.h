#pragma once
// The thirteenth salary of the working year by worker (command 211): the
// provision accrued up to the working month, the advance paid and the
// thirteenth paid in the month-13 receipts.
#include "reports/report_table.h"
#include "store/session.h"

namespace tv {

// Active workers of the selected employer, from the receipt files of the
// working year (a damaged file is named in a message and counts as empty):
//   twelfths: the months of the year up to the working month in which the
//             worker was under contract for 15 days or more;
//   provision: the base salary x twelfths / 12;
//   advance:   the entries 350 of the months 1 to 12, every receipt type;
//   paid:      the entries 340 and 343 of the month-13 final receipt.
ReportTable ThirteenthTable(const Session& s);

}  // namespace tv
