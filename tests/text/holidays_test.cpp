#include "text/holidays.h"

#include <gtest/gtest.h>

#include "tests/text/date_printer.h"

namespace tv {
namespace {

TEST(HolidayKind, NationalHolidays) {
  struct Case {
    Date date;
    int kind;
  };
  const Case cases[] = {
      {{1, 1, 2025}, kFixedHoliday},   {{21, 4, 2025}, kFixedHoliday},
      {{25, 12, 1850}, kFixedHoliday}, {{18, 4, 2025}, kGoodFriday},
      {{4, 3, 2025}, kCarnival},       {{19, 6, 2025}, kCorpusChristi},
      {{20, 11, 2023}, kNotHoliday},   {{20, 4, 2025}, kNotHoliday},     // Easter Sunday itself
      {{20, 11, 2024}, kFixedHoliday}, {{20, 11, 2025}, kFixedHoliday},  // from 2024 on
      {{29, 3, 2024}, kGoodFriday},    {{13, 2, 2024}, kCarnival},
      {{30, 5, 2024}, kCorpusChristi}, {{3, 3, 2025}, kNotHoliday},  // Carnival Monday
      {{31, 3, 1899}, kNotHoliday},  // Good Friday, before the years of the movable holidays
  };
  for (const Case& c : cases)
    EXPECT_EQ(HolidayKind(c.date), c.kind) << testing::PrintToString(c.date);
}

TEST(HolidayKind, EasterSundays) {
  EXPECT_EQ(EasterSunday(2025), (Date{20, 4, 2025}));
  EXPECT_EQ(EasterSunday(2024), (Date{31, 3, 2024}));
  EXPECT_EQ(EasterSunday(2000), (Date{23, 4, 2000}));
  EXPECT_EQ(EasterSunday(1954), (Date{18, 4, 1954}));
  EXPECT_EQ(EasterSunday(2049), (Date{18, 4, 2049}));
}

}  // namespace
}  // namespace tv
