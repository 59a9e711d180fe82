#pragma once
// Day and month steps over dates, for the periods of vacation and notice.
#include "text/dates.h"

namespace tv {

// The date of a day number (the inverse of DayNumber).
Date DateOfDayNumber(long dayNumber);
// The date `days` days after `d` (before it when negative).
Date AddDays(const Date& d, long days);
// The same day `months` months later; a day the month lacks becomes the
// month's last day (31/01 + 1 month is 28/02 or 29/02).
Date ShiftMonths(const Date& d, int months);
// to - from in days (0 for the same day, negative when `to` comes first).
long DaysBetween(const Date& from, const Date& to);

}  // namespace tv
