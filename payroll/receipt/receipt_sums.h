#pragma once
// Signed sums over a receipt's entries (earnings add, deductions subtract;
// informative entries stay out) that the item bases and the loan margin read.
#include <vector>

#include "payroll/receipt/alimony_records.h"
#include "payroll/receipt_entry.h"

namespace tv {

// The remuneration (base selector 30): the entries other than `exceptCode`
// whose worker INSS flag is not "0", and the main remuneration items 265,
// 300, 317 and 321.
double RemunerationSum(const std::vector<ReceiptEntry>& entries, int exceptCode);

// The net an alimony group takes its percentage of (base selectors 35, 36):
//   monthly     codes below 144, 265, 300, 317, 321, 150 to 192 but 179,
//               234, 242, 500, 540, 600, 601, 604, and the operator's
//               earnings (700-849) with FGTS flag "1"; without the entries of
//               nature 1003 (overtime) when `withoutOvertime`
//   thirteenth  340, 343, 411, 501, 541
//   vacation    the vacation classes 1, 2 and 4, 502, 509, 542, 543
//   PLR         179, 544
double AlimonyNet(const std::vector<ReceiptEntry>& entries, AlimonyGroup group,
                  bool withoutOvertime);

// The payroll-loan margin base: the earnings and deductions with a worker
// INSS flag, the INSS (500-509), IRRF (540-544) and alimony (560-564)
// entries, and in a vacation also the vacation classes 1 and 5.
double LoanMarginBase(const std::vector<ReceiptEntry>& entries, bool vacation);

}  // namespace tv
