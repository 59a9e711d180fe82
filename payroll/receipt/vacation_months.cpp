/*
 * Splits a run of vacation days into the months it covers. The first month counts from the start
 * day and every later month from day 1. For example, 15 days from the 20th of a 31-day month give
 * 12 days and then 3.
 */
#include "payroll/receipt/vacation_months.h"

#include <algorithm>

namespace tv {

std::vector<MonthDays> VacationMonths(const Date& start, int days) {
  std::vector<MonthDays> months;
  if (days <= 0) return months;
  if (start.Empty()) return {MonthDays{Date{}, days}};
  Date month{1, start.month, start.year};
  int day = start.day;
  while (days > 0) {
    // The days left in this month, counting the current day, capped by the days still to place.
    const int inMonth = std::min(days, DaysInMonth(month.year, month.month) - day + 1);
    months.push_back({month, inMonth});
    days -= inMonth;
    day = 1;
    month = month.month == 12 ? Date{1, 1, month.year + 1} : Date{1, month.month + 1, month.year};
  }
  return months;
}

}  // namespace tv
