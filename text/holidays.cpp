#include "text/holidays.h"

namespace tv {
namespace {

struct DayMonth {
  int day, month;
};
constexpr DayMonth kFixedHolidays[] = {{1, 1},   {21, 4}, {1, 5},   {7, 9},
                                       {12, 10}, {2, 11}, {15, 11}, {25, 12}};

// Black Consciousness Day, a national holiday from 2024 (Lei 14.759/2023).
constexpr DayMonth kBlackConsciousness = {20, 11};
constexpr int kBlackConsciousnessFrom = 2024;

constexpr int kTuesday = 3, kThursday = 5, kFriday = 6;

bool IsFixedHoliday(const Date& d) {
  for (const DayMonth& h : kFixedHolidays)
    if (d.day == h.day && d.month == h.month) return true;
  return d.day == kBlackConsciousness.day && d.month == kBlackConsciousness.month &&
         d.year >= kBlackConsciousnessFrom;
}

}  // namespace

Date EasterSunday(int y) {
  int c = y / 100;
  int n = y % 19;
  int k = (c - 17) / 25;
  int i = (c - c / 4 - (c - k) / 3 + 19 * n + 15) % 30;
  i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - n) / 11));
  int j = (y + y / 4 + i + 2 - c + c / 4) % 7;
  int l = i - j;
  int month = 3 + (l + 40) / 44;
  int day = l + 28 - 31 * (month / 4);
  return {day, month, y};
}

int HolidayKind(const Date& d) {
  if (IsFixedHoliday(d)) return kFixedHoliday;
  if (d.month < 2 || d.month > 6 || d.year < 1900 || d.year > 2099) return kNotHoliday;
  int weekday = Weekday(d);
  if (weekday != kTuesday && weekday != kThursday && weekday != kFriday) return kNotHoliday;

  long offset = DayNumber(d) - DayNumber(EasterSunday(d.year));
  if (offset == -2) return kGoodFriday;
  if (offset == -47) return kCarnival;
  if (offset == 60) return kCorpusChristi;
  return kNotHoliday;
}

}  // namespace tv
