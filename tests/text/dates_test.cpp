#include "text/dates.h"

#include <gtest/gtest.h>

#include "tests/text/date_printer.h"

namespace tv {
namespace {

TEST(Dates, CalendarRules) {
  EXPECT_TRUE(IsLeap(2000));
  EXPECT_TRUE(IsLeap(2024));
  EXPECT_FALSE(IsLeap(1900));
  EXPECT_FALSE(IsLeap(2023));
  const int days[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 0};
  for (int m = 0; m <= 14; ++m) EXPECT_EQ(DaysInMonth(2023, m), days[m]) << m;
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
}

TEST(Dates, DayNumberAndWeekday) {
  EXPECT_EQ(DayNumber({1, 1, 1}), 1);
  EXPECT_EQ(DayNumber({1, 3, 2024}) - DayNumber({28, 2, 2024}), 2);
  EXPECT_EQ(DayNumber({0, 0, 0}), 1);                             // below 1 counts as 1
  EXPECT_EQ(DayNumber({1, 13, 2024}), DayNumber({1, 12, 2024}));  // 13 counts as 12
  EXPECT_EQ(Weekday({1, 1, 1}), 2);                               // Monday
  EXPECT_EQ(Weekday({18, 4, 2025}), 6);                           // Friday
  EXPECT_EQ(Weekday({5, 3, 2024}), 3);                            // Tuesday
  EXPECT_STREQ(WeekdayName(1), "Dom");
  EXPECT_STREQ(WeekdayName(7), "Sáb");
  EXPECT_STREQ(WeekdayName(8), "");
}

TEST(Dates, PreviousAndNextDay) {
  struct Case {
    Date date, previous, next;
  };
  const Case cases[] = {
      {{15, 6, 2024}, {14, 6, 2024}, {16, 6, 2024}},
      {{1, 3, 2024}, {29, 2, 2024}, {2, 3, 2024}},
      {{28, 2, 2023}, {27, 2, 2023}, {1, 3, 2023}},
      {{1, 1, 2024}, {31, 12, 2023}, {2, 1, 2024}},
      {{31, 12, 2024}, {30, 12, 2024}, {1, 1, 2025}},
      {{31, 13, 2024}, {30, 12, 2024}, {1, 1, 2025}},
      {{1, 1, 0}, {31, 12, 0}, {2, 1, 0}},
      {{31, 12, 9999}, {30, 12, 9999}, {1, 1, 9999}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreviousDay(c.date), c.previous);
    EXPECT_EQ(NextDay(c.date), c.next);
  }
}

TEST(Dates, Comparisons) {
  EXPECT_EQ(CompareDates({1, 2, 2024}, {31, 1, 2024}), 1);
  EXPECT_EQ(CompareDates({1, 2, 2023}, {1, 2, 2024}), -1);
  EXPECT_EQ(CompareDates({5, 5, 2024}, {5, 5, 2024}), 0);
  EXPECT_EQ(CompareCompetences({31, 5, 2024}, {1, 5, 2024}), 0);
  EXPECT_EQ(CompareCompetences({1, 13, 2024}, {1, 12, 2024}), 1);
  EXPECT_EQ(CompareTimes({10, 0, 0, 1}, {10, 0, 0, 0}), 1);
  EXPECT_EQ(CompareTimes({9, 59, 59, 99}, {10, 0, 0, 0}), -1);
}

TEST(Dates, ValidDate) {
  EXPECT_FALSE(ValidDate({29, 2, 1900}));
  EXPECT_TRUE(ValidDate({29, 2, 2000}));
  EXPECT_FALSE(ValidDate({31, 12, 2101}));
  EXPECT_TRUE(ValidDate({31, 12, 2100}));
  EXPECT_FALSE(ValidDate({1, 1, 999}));
  EXPECT_FALSE(ValidDate({31, 4, 2024}));
  EXPECT_FALSE(ValidDate({1, 13, 2024}));
  EXPECT_FALSE(ValidDate({0, 1, 2024}));
}

TEST(Dates, TextForms) {
  EXPECT_EQ(ParseDate("05/03/2024"), (Date{5, 3, 2024}));
  EXPECT_EQ(ParseDate("05/03/2024 extra"), (Date{5, 3, 2024}));
  EXPECT_EQ(ParseDate("05/03/24"), Date{});
  EXPECT_EQ(ParseDate("xx/yy/zzzz"), (Date{0, 0, 0}));
  EXPECT_EQ(ParseCompetenceDate(1, "13/2024"), (Date{1, 13, 2024}));
  EXPECT_EQ(ParseCompetenceDate(1, "3/2024"), Date{});
  EXPECT_EQ(FormatDate({5, 3, 2024}), "05/03/2024");
  EXPECT_EQ(FormatDate({}), "");
  EXPECT_EQ(FormatDate({32, 14, 10000}), "00/00/0000");
  EXPECT_EQ(FormatDate({31, 13, 2024}), "31/13/2024");
  EXPECT_EQ(FormatCompetence({1, 3, 2024}), "03/2024");
}

TEST(Times, TextFormsAndMinutes) {
  EXPECT_EQ(FormatTime({8, 5, 9}), "08:05");
  EXPECT_EQ(FormatTime({98, 5, 9}, true), "98:05:09");
  EXPECT_EQ(TimeToMinutes({2, 30}), 150);
  EXPECT_EQ(FormatTime(MinutesToTime(150)), "02:30");
  EXPECT_EQ(FormatTime(MinutesToTime(-5)), "00:00");
  EXPECT_EQ(FormatDateTime({5, 3, 2024}, {14, 7, 2}, true), "05/03/2024 14:07:02");
  EXPECT_EQ(FormatDateTime({5, 3, 2024}, {14, 7, 2}), "05/03/2024 14:07");
}

TEST(Times, ParseDateTimeForms) {
  struct Case {
    const char* text;
    const char* formatted;
  };
  const Case cases[] = {
      {"05/03/2024 14:07:02", "05/03/2024 14:07:02"},
      {"05/03/2024 14:07", "05/03/2024 14:07:00"},
      {"05/03/2024", "05/03/2024 00:00:00"},
      {"2024-03-05 14:07:02", "05/03/2024 14:07:02"},
      {"2024-03-05T14:07:02-03:00", "05/03/2024 14:07:02"},
      {"20240305", "05/03/2024 00:00:00"},
      {"2024-03-05", "05/03/2024 00:00:00"},
  };
  for (const Case& c : cases) {
    DateTime dt = ParseDateTime(c.text);
    EXPECT_EQ(FormatDateTime(dt.date, dt.time, true), c.formatted) << c.text;
  }
  EXPECT_TRUE(ParseDateTime("").date.Empty());
}

TEST(Times, TimestampCarriesTheZoneBias) {
  const Date d{5, 3, 2024};
  const Time t{14, 7, 2};
  EXPECT_EQ(FormatTimestamp(d, t, 180), "2024-03-05T14:07:02-03:00");
  EXPECT_EQ(FormatTimestamp(d, t, 0), "2024-03-05T14:07:02+00:00");
  EXPECT_EQ(FormatTimestamp(d, t, -330), "2024-03-05T14:07:02+05:30");
  EXPECT_EQ(FormatTimestamp({}, t, 180), "");
}

}  // namespace
}  // namespace tv
