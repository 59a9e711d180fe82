#include <gtest/gtest.h>

#include "payroll/vacation/date_steps.h"
#include "payroll/vacation/entitled_days.h"

namespace tv {
namespace {

TEST(VacationDays, DayNumbersGoBothWays) {
  for (const Date d : {Date{1, 1, 1}, Date{29, 2, 2024}, Date{31, 12, 1999}, Date{1, 3, 2100}}) {
    EXPECT_EQ(DateOfDayNumber(DayNumber(d)), d) << FormatDate(d);
  }
  EXPECT_EQ(AddDays(Date{20, 1, 2025}, 29), (Date{18, 2, 2025}));
  EXPECT_EQ(AddDays(Date{1, 3, 2024}, -1), (Date{29, 2, 2024}));
  EXPECT_EQ(ShiftMonths(Date{31, 1, 2024}, 1), (Date{29, 2, 2024}));
  EXPECT_EQ(ShiftMonths(Date{15, 11, 2024}, 14), (Date{15, 1, 2026}));
}

TEST(VacationDays, AbsencesGiveTheDaysOfAFullPeriod) {
  const struct {
    int absences, days;
  } cases[] = {{0, 30},  {5, 30},  {6, 24},  {14, 24}, {15, 18},
               {23, 18}, {24, 12}, {32, 12}, {33, 0}};
  for (const auto& c : cases) EXPECT_EQ(DaysForAbsences(c.absences), c.days) << c.absences;
}

TEST(VacationDays, AMonthCountsFromFifteenDays) {
  const struct {
    Date start, end;
    int months;
  } cases[] = {
      {{1, 1, 2024}, {31, 12, 2024}, 12}, {{10, 3, 2024}, {9, 3, 2025}, 12},
      {{10, 3, 2024}, {23, 4, 2024}, 1},  // one month and 14 days
      {{10, 3, 2024}, {24, 4, 2024}, 2},  // one month and 15 days
      {{31, 1, 2024}, {29, 2, 2024}, 1},  // to the end of a shorter month
      {{1, 1, 2024}, {14, 1, 2024}, 0},   {{1, 1, 2024}, {15, 1, 2024}, 1},
      {{1, 1, 2023}, {28, 2, 2024}, 14},  {{1, 1, 2025}, {31, 12, 2024}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountedMonths(c.start, c.end), c.months)
        << FormatDate(c.start) << " - " << FormatDate(c.end);
  }
}

TEST(VacationDays, EntitledDaysAreProportionalLessWhatWasGranted) {
  const struct {
    int absences, months, granted, days;
  } cases[] = {
      {5, 12, 0, 30},  {6, 12, 0, 24}, {33, 12, 0, 0}, {0, 14, 0, 30},  // at most 12 months
      {0, 6, 0, 15},   {0, 7, 0, 18},                                   // 17.5 prints as 18
      {0, 1, 0, 2},                                                     // 2.5 prints as 2
      {0, 12, 20, 10}, {0, 12, 30, 0}, {6, 12, 30, 0},  // a second vacation of the period
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntitledDays(c.absences, c.months, c.granted), c.days)
        << c.absences << " " << c.months << " " << c.granted;
  }
  EXPECT_EQ(AcquisitionEnd(Date{29, 2, 2024}), (Date{28, 2, 2025}));
  EXPECT_EQ(AcquisitionEnd(Date{1, 3, 2023}), (Date{29, 2, 2024}));
  EXPECT_EQ(AcquisitionEnd(Date{10, 3, 2024}), (Date{9, 3, 2025}));
}

}  // namespace
}  // namespace tv
