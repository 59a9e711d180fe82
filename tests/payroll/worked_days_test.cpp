#include "payroll/receipt/worked_days.h"

#include <gtest/gtest.h>

#include "tests/payroll/competence.h"

namespace tv {
namespace {

using test::Competence;

struct DayCase {
  const char* name;
  CalculationContext context;
  const char* mask;
  int days;
  int state;
};

CalculationContext Worker(const Date& competence) {
  CalculationContext c;
  c.competence = competence;
  return c;
}

CalculationContext Admitted(const Date& admission) {
  CalculationContext c = Worker(Competence(admission.year, admission.month));
  c.admission = admission;
  return c;
}

CalculationContext Leaving(const Date& leaving) {
  CalculationContext c = Worker(Competence(leaving.year, leaving.month));
  c.leaving = leaving;
  return c;
}

CalculationContext Away(const Date& competence, int leave, int vacation, int absence) {
  CalculationContext c = Worker(competence);
  c.leave = {leave, vacation, absence};
  return c;
}

CalculationContext OfKind(int kind, int vacationDays) {
  CalculationContext c = Worker(Competence(2025, 7));
  c.kind = kind;
  c.vacationDays = vacationDays;
  return c;
}

TEST(WorkedDays, CountsByMask) {
  const DayCase cases[] = {
      {"a whole 31-day month", Worker(Competence(2025, 7)), "11211", 30, kNormalMonth},
      {"a whole February is a whole month", Worker(Competence(2025, 2)), "11211", 30, kNormalMonth},
      {"February on a mask that reads no leaves", Worker(Competence(2025, 2)), "11000", 28,
       kNormalMonth},
      {"admitted on the 16th of a 31-day month", Admitted({16, 7, 2025}), "11211", 16,
       kNormalMonth},
      {"admitted in another month",
       [] {
         CalculationContext c = Worker(Competence(2025, 8));
         c.admission = {16, 7, 2025};
         return c;
       }(),
       "11211", 30, kNormalMonth},
      {"transferred on the 11th",
       [] {
         CalculationContext c = Worker(Competence(2025, 6));
         c.transfer = {11, 6, 2025};
         return c;
       }(),
       "11211", 20, kNormalMonth},
      {"leaving on the 10th", Leaving({10, 7, 2025}), "11211", 10, kNormalMonth},
      {"leaving, a mask without the leaving day", Leaving({10, 7, 2025}), "10110", 30,
       kNormalMonth},
      {"five leave days", Away(Competence(2025, 6), 5, 0, 0), "11211", 25, kPartlyAway},
      {"a whole month on leave", Away(Competence(2025, 7), 31, 0, 0), "11211", 0, kWholeMonthLeave},
      {"a whole February on leave", Away(Competence(2025, 2), 28, 0, 0), "11211", 0,
       kWholeMonthLeave},
      {"vacation and absence days by mask", Away(Competence(2025, 6), 0, 10, 2), "11211", 18,
       kPartlyAway},
      {"absence days not on the mask", Away(Competence(2025, 6), 0, 0, 2), "11110", 30,
       kNormalMonth},
      {"month 13 reads no leaves", Away(Competence(2025, 13), 5, 0, 0), "11211", 30, kNormalMonth},
      {"outside a document", OfKind(kOutsideDocument, 0), "11211", 30, kNormalMonth},
      {"a vacation of 20 days", OfKind(kVacationCalculation, 20), "11211", 20, kNormalMonth},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DayCount count = WorkedDays(c.context, c.mask);
    EXPECT_EQ(count.days, c.days);
    EXPECT_EQ(count.state, c.state);
  }
}

TEST(WorkedDays, DayFactor) {
  EXPECT_DOUBLE_EQ(DayFactor(16, 31), 16.0 / 30);
  EXPECT_DOUBLE_EQ(InverseDayFactor(16, 31), 30.0 / 16);
  EXPECT_DOUBLE_EQ(DayFactor(0, 31), 0);
  EXPECT_DOUBLE_EQ(DayFactor(30, 31), 1);
  // A whole February counts its 28 days as the whole month, unless asked otherwise.
  EXPECT_DOUBLE_EQ(DayFactor(28, 28), 1);
  EXPECT_DOUBLE_EQ(InverseDayFactor(28, 28), 1);
  EXPECT_DOUBLE_EQ(DayFactor(28, 28, true), 28.0 / 30);
}

}  // namespace
}  // namespace tv
