/*
 * Chooses the day count behind each item's proportional factor and turns it into a factor with
 * DayFactor against the competence's days, which are 30 in month 13.
 */
#include "payroll/receipt/item_day_factor.h"

#include "payroll/receipt/month_salary.h"
#include "payroll/receipt/worked_days.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kMonthDays = 30;

const char* DayMask(const CalculationContext& c, int code) {
  if (code == 325 || code == 326 || code == 670 || code == 671) return "10110";
  if (code >= 580 && code <= 583) return "11111";
  if (code == 560 && c.kind != kVacationCalculation && c.competence.month != kThirteenthMonth)
    return "11110";
  return "11211";
}

// The twelfths the thirteenth-salary entries 340 and 343 were computed for
// (their references).
double ThirteenthTwelfths(const ReceiptModel& m) {
  double twelfths = 0;
  for (const ReceiptEntry& e : m.entries)
    if (e.code == 340 || e.code == 343) twelfths += ParseNumber(e.reference);
  return twelfths;
}

}  // namespace

double ItemDayFactor(const ReceiptModel& m, int code) {
  const CalculationContext& c = m.context;
  const int monthDays = CompetenceDays(c.competence);
  // Example: references 8 on 340 and 4 on 343 give 12 twelfths, so 30 days; 6 twelfths give 15
  // days.
  if (code == 561) return DayFactor(kMonthDays * ThirteenthTwelfths(m) / 12, monthDays);
  if (code == 562) return DayFactor(c.vacationDays, monthDays);
  // A vacation document is itself the vacation, so its days are not taken out a second time.
  const int documentVacation = c.kind == kVacationCalculation ? 0 : ReceiptVacationDays(m);
  return DayFactor(WorkedDays(c, DayMask(c, code), documentVacation).days, monthDays);
}

}  // namespace tv
