#pragma once
// The worked-day count of a competence (0 to 30) and the day factor that
// makes an amount proportional to it.
//
// The count is steered by a five-character mask:
//   1  (not read)
//   2  "1": a worker leaving in the competence counts up to the leaving day
//   3  "1" or "2": the leave days of the month are taken out
//   4  "1": the vacation days taken as leave are taken out
//   5  "1": the absence days are taken out
// Masks in use: "11211" ordinary proportional items, "10110" advances,
// "11111" union contributions, "11110" monthly alimony, "11101" and "11000"
// family allowance.
#include "payroll/receipt/calculation_context.h"

namespace tv {

enum DayCountState : int {
  kNormalMonth = 0,
  kPartlyAway = 1,       // some days were taken out for leaves
  kWholeMonthLeave = 2,  // the leave days cover the whole month
  kWholeMonthAway = 3,   // leave, vacation and absence days together cover it
};

struct DayCount {
  int days = 0;
  int state = kNormalMonth;
};

// The count for the context's kind and competence:
//   start: 30 outside a document; the document's vacation days (30 if none)
//          in a vacation; otherwise the days of the month, or the leaving
//          day (mask 2).
//   less the days before the admission, or before the transfer, in the
//          competence;
//   less the leave days (a leave of the whole month takes out every day),
//          the vacation and the absence days the mask asks for, outside
//          month 13; a count still equal to the days of the month is 30;
//   at most 30, at least 0.
// `documentVacation`: the vacation days a vacation document pays in the
// month, the same days as a vacation leave record would hold; the larger of
// the two is taken out.
DayCount WorkedDays(const CalculationContext& c, const char* mask, int documentVacation = 0);

// 0 for no days; days/30 below 30 days when the count falls short of the
// month (or `strict` asks for the proportion anyway); otherwise 1.
double DayFactor(double days, int monthDays, bool strict = false);
// 30/days under the same condition, otherwise 1.
double InverseDayFactor(int days, int monthDays, bool strict = false);

}  // namespace tv
