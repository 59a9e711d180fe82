#include "payroll/termination/termination_vacation.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

VacationChain Chain(const Date& start, const Date& leaving, double average) {
  VacationChain chain = SplitVacationChain(start, leaving);
  for (VacationPeriod& p : chain.fullPeriods) p.average = average;
  chain.current.average = average;
  return chain;
}

TEST(TerminationVacation, FourteenMonthsGiveOnePeriodAndTwoTwelfths) {
  const Date leaving{28, 2, 2024};
  const VacationChain chain = Chain(Date{1, 1, 2023}, leaving, 3000);
  ASSERT_EQ(chain.fullPeriods.size(), 1u);
  EXPECT_EQ(chain.fullPeriods[0].end, (Date{31, 12, 2023}));
  EXPECT_EQ(chain.current.start, (Date{1, 1, 2024}));
  const TerminationVacation v = ComputeTerminationVacation(chain, leaving, 1, 2);
  EXPECT_EQ(v.expiredPeriods, 1);
  EXPECT_DOUBLE_EQ(v.expired, 3000);
  EXPECT_EQ(v.doubledDays, 0);
  EXPECT_EQ(v.proportionalTwelfths, 2);
  EXPECT_DOUBLE_EQ(v.proportional, 500);
  EXPECT_DOUBLE_EQ(v.projected, 500);
  // Cause 32 halves the proportional twelfths; a dismissal for cause pays
  // none, the expired period still.
  EXPECT_DOUBLE_EQ(ComputeTerminationVacation(chain, leaving, 0.5, 0).proportional, 250);
  const TerminationVacation forCause = ComputeTerminationVacation(chain, leaving, 0, 0);
  EXPECT_DOUBLE_EQ(forCause.proportional, 0);
  EXPECT_DOUBLE_EQ(forCause.expired, 3000);
}

TEST(TerminationVacation, DaysPastTheConcessionDeadlineArePaidDoubled) {
  // The period 2022 may be granted until 31/12/2023: its 30 days must start
  // by 02/12/2023.
  EXPECT_EQ(ConcessionDeadline(Date{31, 12, 2022}, 30), (Date{2, 12, 2023}));
  const struct {
    Date leaving;
    int granted, doubledDays;
    double expired, doubled;
  } cases[] = {
      {{2, 12, 2023}, 0, 0, 3000, 0},
      {{10, 12, 2023}, 0, 8, 3000, 800},
      {{10, 1, 2024}, 0, 30, 3000, 3000},  // the concession period is over
      {{25, 12, 2023}, 20, 3, 1000, 100},  // 10 days left must start by 22/12
  };
  for (const auto& c : cases) {
    VacationChain chain = Chain(Date{1, 1, 2022}, c.leaving, 3000);
    chain.fullPeriods[0].grantedDays = c.granted;
    const TerminationVacation v = ComputeTerminationVacation(chain, c.leaving, 1, 0);
    EXPECT_EQ(v.doubledDays, c.doubledDays) << FormatDate(c.leaving);
    EXPECT_DOUBLE_EQ(v.expired - (v.expiredPeriods - 1) * 3000, c.expired) << FormatDate(c.leaving);
    EXPECT_DOUBLE_EQ(v.doubled, c.doubled) << FormatDate(c.leaving);
  }
}

}  // namespace
}  // namespace tv
