#pragma once
// Payroll-loan (eConsignado) instalments withheld on a receipt, a vacation or
// a termination.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// A leaving date from this day on deducts a percentage of the margin in the
// leaving month instead of the instalment.
extern const Date kLoanLeavingRuleStart;  // 23/07/2026

// The text the printed receipt shows under an entry marked partial.
extern const char kPartialLoanNotice[];

// Receipts and terminations: one 676 per loan of the context, reference the
// loan's code, amount its instalment; together (with any 676 typed by hand)
// at most RoundCents(35 % of the margin base, LoanMarginBase), taken in
// list order: each keeps what is left of the limit, one that gets nothing
// goes, one that gets less is marked partial. A worker leaving in the
// competence on or after kLoanLeavingRuleStart has instead, per loan,
// TruncCents(its percentage of the margin base), at most its balance.
// Vacation: one 679, the provision of the loans for the vacation days
// (per month RoundCents(days x instalment / 30)), under the same limit.
void ComputeLoanEntries(ReceiptModel& m);

}  // namespace tv
