/*
 * Gathers what FamilyAllowance needs from the receipt and its context: the category, the vacation
 * flag and two day factors from the WorkedDays masks. The remuneration is the worker INSS base
 * computed from the entries as they stand, so the allowance follows whichever entries are already
 * on the receipt.
 */
#include "payroll/receipt/family_allowance_entry.h"

#include "payroll/family_allowance.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt/worked_days.h"

namespace tv {

double FamilyAllowanceAmount(const ReceiptModel& m, int children) {
  const CalculationContext& c = m.context;
  const int monthDays = CompetenceDays(c.competence);
  const DayCount month = WorkedDays(c, "11101");
  const DayCount quota = WorkedDays(c, "11000");
  FamilyAllowanceCase fa;
  fa.category = c.category;
  fa.remuneration = ComputeBases(m.entries).inssWorker[0];
  fa.children = children;
  fa.vacation = c.kind == kVacationCalculation;
  // Either a whole-month leave or a whole-month absence marks the worker as away for the month.
  fa.awayWholeMonth = month.state == kWholeMonthLeave || month.state == kWholeMonthAway;
  fa.monthFactor = InverseDayFactor(month.days, monthDays);
  fa.quotaFactor = DayFactor(quota.days, monthDays);
  return FamilyAllowance(TableCompetence(c.competence), fa);
}

}  // namespace tv
