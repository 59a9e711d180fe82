/*
 * Turns an acquisition period and its absences into vacation days: CountedMonths measures the
 * period, and EntitledDays prorates the DaysForAbsences scale by those months and subtracts the
 * days already granted.
 */
#include "payroll/vacation/entitled_days.h"

#include <algorithm>
#include <cmath>

#include "payroll/vacation/date_steps.h"

namespace tv {

int DaysForAbsences(int absences) {
  if (absences <= 5) return 30;
  if (absences <= 14) return 24;
  if (absences <= 23) return 18;
  if (absences <= 32) return 12;
  return 0;
}

int CountedMonths(const Date& start, const Date& end) {
  if (start.Empty() || end.Empty() || CompareDates(end, start) < 0) return 0;
  const Date after = NextDay(end);
  int months = (after.year - start.year) * 12 + (after.month - start.month);
  // The calendar difference overshoots when the start day lies after the day after `end` (10/01
  // against 05/03 gives 2), so one month is taken back.
  if (CompareDates(ShiftMonths(start, months), after) > 0) --months;
  // Example: 10/01 to 24/02 gives after 25/02, one whole month to 10/02 and a rest of 15 days, so
  // 2 months are counted.
  const long rest = DaysBetween(ShiftMonths(start, months), after);
  return months + (rest >= kMonthCountsFromDays ? 1 : 0);
}

int EntitledDays(int absences, int monthsCounted, int grantedDays) {
  const int months = std::clamp(monthsCounted, 0, 12);
  const int days = static_cast<int>(std::nearbyint(DaysForAbsences(absences) * months / 12.0));
  return std::max(days - grantedDays, 0);
}

Date AcquisitionEnd(const Date& start) {
  Date next = ShiftMonths(start, 12);
  if (next.day != start.day) next = NextDay(next);  // from 29/02, the next starts on 01/03
  return PreviousDay(next);
}

}  // namespace tv
