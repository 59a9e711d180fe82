#pragma once
// The days of vacation an acquisition period gives.
//
// Months counted: the whole months from the start of the period to the end
// (each from a day to the day before the same day of the next month), plus
// one for a remainder of 15 days or more, as a month counts for the
// thirteenth salary. At most 12 of them give days.
#include "text/dates.h"

namespace tv {

constexpr int kFullVacationDays = 30;
constexpr int kMonthCountsFromDays = 15;

// The days of a full period for the absences in it: up to 5 absences 30,
// 6 to 14 24, 15 to 23 18, 24 to 32 12, more than 32 none.
int DaysForAbsences(int absences);

// The months of the period start..end (both days included) by the rule
// above; 0 for an empty or reversed period.
int CountedMonths(const Date& start, const Date& end);

// DaysForAbsences x min(months, 12) / 12 to the nearest whole day (a half
// goes to the even day, as "%.0lf" prints it), less the days already
// granted for the same period, never below 0.
int EntitledDays(int absences, int monthsCounted, int grantedDays);

// The last day of the acquisition period that starts on `start`: one year
// later less a day (28/02 for a period from 29/02).
Date AcquisitionEnd(const Date& start);

}  // namespace tv
