#include "payroll/receipt/vacation_inss.h"

#include "payroll/entry_list.h"
#include "payroll/inss_table.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt/vacation_months.h"
#include "payroll/rounding.h"

namespace tv {
namespace {

constexpr int kVacationInssItem = 509;

}  // namespace

TaxAmount VacationInss(const ReceiptModel& m, const Date& start, int days) {
  const CalculationContext& c = m.context;
  const Contributor who{c.category, c.classTrib, c.fpas};
  const double remuneration = ComputeBases(m.entries).inssWorker[2];
  TaxAmount total;
  bool first = true;
  for (const MonthDays& part : VacationMonths(start, days)) {
    const Date month = part.month.Empty() ? TableCompetence(c.competence) : part.month;
    // The month's share in cents, as the vacation items are split into the
    // month receipts, so the receipts add up to what the document withholds.
    const TaxAmount tax = InssTable(month, who, RoundCents(remuneration * part.days / days), 0);
    total.amount += tax.amount;
    if (first) total.rate = tax.rate;
    first = false;
  }
  total.amount = RoundCents(total.amount);
  return total;
}

void ComputeVacationInssEntry(ReceiptModel& m) {
  const TaxAmount tax = VacationInss(m, m.context.vacationStart, m.context.vacationDays);
  AddEntry(m, kRegisterKind, kVacationInssItem, tax.RateText(), tax.amount, 0);
}

}  // namespace tv
