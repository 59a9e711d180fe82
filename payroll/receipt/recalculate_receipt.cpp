#include "payroll/receipt/recalculate_receipt.h"

#include <string>

#include "payroll/entry_list.h"
#include "payroll/family_allowance.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt/receipt_taxes.h"
#include "payroll/receipt/receipt_totals.h"
#include "payroll/receipt/worked_days.h"
#include "payroll/rounding.h"
#include "payroll/working_days.h"

namespace tv {
namespace {

constexpr int kDsrReflexItem = 25;
constexpr int kFamilyAllowanceItem = 251;

bool FinalSalaryReceipt(const ReceiptModel& m) {
  return m.type == kFinalReceipt && m.context.kind == kSalaryReceiptCalculation;
}

void ComputeDsrReflex(ReceiptModel& m) {
  const CalculationContext& c = m.context;
  if (c.dsrOption != 1 && c.dsrOption != 2) return;
  const double ratio = NonWorkingRatio(TableCompetence(c.competence), c.dsrOption, c.municipality);
  AddEntry(m, kRegisterKind, kDsrReflexItem, "", RoundCents(ratio * ComputeBases(m.entries).dsr),
           0);
}

// The allowance of the worker's children on the month's contribution base,
// brought to a whole month by the "11101" count and paid by the "11000" one.
void ComputeFamilyAllowance(ReceiptModel& m) {
  const CalculationContext& c = m.context;
  if (c.children <= 0 && !HasEntry(m, kFamilyAllowanceItem)) return;
  const int monthDays = CompetenceDays(c.competence);
  const DayCount month = WorkedDays(c, "11101");
  const DayCount quota = WorkedDays(c, "11000");
  FamilyAllowanceCase fa;
  fa.category = c.category;
  fa.remuneration = ComputeBases(m.entries).inssWorker[0];
  fa.children = c.children;
  fa.vacation = c.kind == kVacationCalculation;
  fa.awayWholeMonth = month.state == kWholeMonthLeave || month.state == kWholeMonthAway;
  fa.monthFactor = InverseDayFactor(month.days, monthDays);
  fa.quotaFactor = DayFactor(quota.days, monthDays);
  AddEntry(m, kRegisterKind, kFamilyAllowanceItem, std::to_string(c.children),
           FamilyAllowance(TableCompetence(c.competence), fa), 0);
}

}  // namespace

void RecalculateReceipt(ReceiptModel& m, int mode) {
  RefreshEntryItems(m);
  const bool computed = mode == kRecalculate && m.context.automatic;
  if (computed) {
    if (FinalSalaryReceipt(m)) {
      RemoveEntry(m, kNegativeNetItem);
      if (m.context.roundingOption == kRoundNetUp) RemoveEntry(m, kRoundingItem);
    }
    ComputeDsrReflex(m);
    ComputeFamilyAllowance(m);
  }
  if (computed || mode == kInssOnly) ComputeInssEntries(m);
  if (computed) {
    ComputeIrrfEntries(m);
    if (FinalSalaryReceipt(m)) SettleNet(m);
  }
  m.totals = ComputeTotals(m);
}

}  // namespace tv
