/*
 * Adds the payroll-loan deduction entries and caps them at a share of the margin base. The usual
 * path adds each loan's instalment as 676, and KeepWithinMargin then trims them. The leaving rule
 * instead adds one percentage share per loan, with no margin trimming. A vacation adds a single
 * 679 provision, trimmed the same way.
 */
#include "payroll/receipt/payroll_loans.h"

#include <algorithm>

#include "payroll/entry_list.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/receipt_sums.h"
#include "payroll/receipt/vacation_months.h"
#include "payroll/rounding.h"

namespace tv {

const Date kLoanLeavingRuleStart{23, 7, 2026};
const char kPartialLoanNotice[] =
    "Desconto empréstimo eConsignado parcial (máximo permitido). Procure a instituição "
    "financeira para quitar o restante.";

namespace {

constexpr double kMarginShare = 0.35;

bool LeavingRule(const CalculationContext& c) {
  return InCompetence(c.leaving, c.competence) &&
         CompareDates(c.leaving, kLoanLeavingRuleStart) >= 0;
}

// Cuts the entries of `code` to the limit, in list order.
void KeepWithinMargin(ReceiptModel& m, int code, double limit) {
  // A negative limit behaves as 0, so every entry of the code is removed.
  double left = NotBelowZero(limit);
  for (auto it = m.entries.begin(); it != m.entries.end();) {
    if (it->code != code) {
      ++it;
      continue;
    }
    // Example: with a limit of 300.00 and instalments of 200.00 and 150.00, the first keeps 200.00
    // and the second keeps 100.00, marked partial.
    const double kept = std::min(it->amount, left);
    if (kept <= 0) {
      it = m.entries.erase(it);
      continue;
    }
    it->partial = kept < it->amount;
    it->amount = kept;
    left = Round2(left - kept);
    ++it;
  }
}

void VacationProvision(ReceiptModel& m, double limit) {
  const CalculationContext& c = m.context;
  double provision = 0;
  for (const WorkerLoan& loan : c.loans)
    for (const MonthDays& part : VacationMonths(c.vacationStart, c.vacationDays))
      provision += RoundCents(part.days * loan.instalment / 30);
  AddEntry(m, kRegisterKind, kLoanProvisionItem, "", provision, 0);
  KeepWithinMargin(m, kLoanProvisionItem, limit);
}

}  // namespace

void ComputeLoanEntries(ReceiptModel& m) {
  const CalculationContext& c = m.context;
  const bool vacation = c.kind == kVacationCalculation;
  const double margin = LoanMarginBase(m.entries, vacation);
  const double limit = RoundCents(kMarginShare * margin);
  if (vacation) {
    if (!c.loans.empty()) VacationProvision(m, limit);
    return;
  }
  if (LeavingRule(c)) {
    for (const WorkerLoan& loan : c.loans) {
      // The percentage is in percent units, and the share is truncated to cents, not rounded.
      const double share = TruncCents(loan.percentage * margin * 0.01);
      AddEntry(m, kRegisterKind, kLoanItem, loan.code, std::min(share, loan.balance), 0);
    }
    return;
  }
  for (const WorkerLoan& loan : c.loans)
    AddEntry(m, kRegisterKind, kLoanItem, loan.code, loan.instalment, 0);
  KeepWithinMargin(m, kLoanItem, limit);
}

}  // namespace tv
