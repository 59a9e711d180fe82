/*
 * Computes the window of dates a receipt or vacation may be paid on and checks a typed date
 * against it. The result is a Portuguese refusal text that CheckPaymentDate shows in an error box.
 * A vacation start overrides every other rule, then month 13, then the receipt type.
 */
#include "payroll/receipt/payment_date.h"

#include "payroll/receipt/calculation_context.h"
#include "payroll/receipt_type_rules.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

constexpr int kLastYearWithoutDate = 2018;
constexpr int kVacationDaysBefore = 10;

Date DayOfNextMonth(const Date& competence, int day) {
  // Competence month 12 wraps to the given day of January in the following year.
  return competence.month >= 12 ? Date{day, 1, competence.year + 1}
                                : Date{day, competence.month + 1, competence.year};
}

Date DaysBefore(Date d, int days) {
  // Steps back one day at a time through PreviousDay, so month and year boundaries are handled
  // there.
  for (int i = 0; i < days; ++i) d = PreviousDay(d);
  return d;
}

}  // namespace

PaymentRange AllowedPaymentDates(const PaymentDateInput& in) {
  const Date& c = in.competence;
  if (!in.vacationStart.Empty())
    return {DaysBefore(in.vacationStart, kVacationDaysBefore), in.vacationStart};
  if (c.month == kThirteenthMonth) return {{1, 12, c.year}, {20, 12, c.year}};
  switch (in.type) {
    case kSalaryAdvanceReceipt:
      return {{15, c.month, c.year}, {20, c.month, c.year}};
    case kThirteenthAdvanceReceipt:
      if (c.month == 11) return {{11, 11, c.year}, {30, 11, c.year}};
      return {{11, c.month, c.year}, DayOfNextMonth(c, 10)};
    default:
      return {{1, c.month, c.year}, DayOfNextMonth(c, 10)};
  }
}

std::string PaymentDateProblem(const PaymentDateInput& in) {
  if (in.date.Empty()) {
    // An empty date never reaches the range check.
    if (in.emptyInteractiveList || in.competence.year <= kLastYearWithoutDate) return "";
    return "Informe a data do pagamento.";
  }
  const PaymentRange range = AllowedPaymentDates(in);
  // Both ends of the range are inclusive.
  if (CompareDates(in.date, range.first) >= 0 && CompareDates(in.date, range.last) <= 0) return "";
  if (!in.vacationStart.Empty())
    return "A data do pagamento deve ser de 10 dias antes até o início da concessão.";
  return "A data do pagamento deve ser de " + FormatDate(range.first) + " a " +
         FormatDate(range.last) + ".";
}

bool CheckPaymentDate(ui::Window* owner, const PaymentDateInput& in) {
  const std::string problem = PaymentDateProblem(in);
  if (problem.empty()) return true;
  ui::MessageBox(owner, problem, "Pagamento", ui::kIconError);
  return false;
}

}  // namespace tv
