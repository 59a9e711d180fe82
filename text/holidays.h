#pragma once
// The Brazilian national holidays. State and municipal holidays are kept in
// the holiday register, not here.
#include "text/dates.h"

namespace tv {

enum HolidayKinds {
  kNotHoliday = 0,
  kFixedHoliday = 1,   // 1/1, 21/4, 1/5, 7/9, 12/10, 2/11, 15/11, 25/12; 20/11 from 2024
  kCarnival = 2,       // Carnival Tuesday, Easter - 47 days
  kGoodFriday = 3,     // Easter - 2 days
  kCorpusChristi = 4,  // Easter + 60 days
};

// Easter Sunday of the Gregorian calendar.
Date EasterSunday(int year);

// 0 to 4 as above. The movable holidays are recognised for months 2 to 6 of
// the years 1900 to 2099, on the weekday they always fall on.
int HolidayKind(const Date& d);

}  // namespace tv
