#include "payroll/vacation/date_steps.h"

namespace tv {

Date DateOfDayNumber(long dayNumber) {
  // Civil-from-days over the proleptic Gregorian calendar, shifted so that
  // the years start in March.
  long z = dayNumber + 305;  // days since 01/03/0000
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  Date d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  return d;
}

Date AddDays(const Date& d, long days) { return DateOfDayNumber(DayNumber(d) + days); }

Date ShiftMonths(const Date& d, int months) {
  const int index = d.year * 12 + (d.month - 1) + months;
  Date r;
  r.year = index / 12;
  r.month = index % 12 + 1;
  const int last = DaysInMonth(r.year, r.month);
  r.day = d.day > last ? last : d.day;
  return r;
}

long DaysBetween(const Date& from, const Date& to) { return DayNumber(to) - DayNumber(from); }

}  // namespace tv
