#pragma once
// The INSS and IRRF entries of a receipt, from the bases of its entries, its
// calculation context and its previous amounts.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// 502 (vacation in the month), 500 (monthly, less 502) and 501 (thirteenth
// salary) on the worker INSS bases, with what the entries 962 and 963 say
// other employments already taxed; in December the 501 takes the thirteenth
// base already paid (previous 340) into account, less the 501 withheld on it.
// Each entry's reference is the rate applied.
void ComputeInssEntries(ReceiptModel& m);

// 540 (monthly), 542 (vacation), 541 (thirteenth salary) and 544 (profit
// sharing) on the IRRF bases less the IRRF deductions, with the worker's
// IRRF dependants. The table is the one of the payment date's month (of the
// competence without one). A final receipt settling an advance (326) adds
// the previous monthly base, deductions and 540; December adds the
// thirteenth salary already paid; 544 adds the year's earlier profit
// sharing; each less what was already withheld on it.
void ComputeIrrfEntries(ReceiptModel& m);

}  // namespace tv
