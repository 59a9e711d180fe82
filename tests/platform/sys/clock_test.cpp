#include "platform/sys/clock.h"

#include <gtest/gtest.h>
#include <time.h>

namespace tv::sys {
namespace {

TEST(Clock, AFixedTodayKeepsTheRealTimeOfDay) {
  FixToday(2025, 1, 15);
  DateTime fixed = Now();
  ClearFixedToday();
  DateTime real = Now();
  EXPECT_EQ(fixed.year, 2025);
  EXPECT_EQ(fixed.month, 1);
  EXPECT_EQ(fixed.day, 15);
  EXPECT_LE(fixed.hour * 60 + fixed.minute, real.hour * 60 + real.minute + 1);
  EXPECT_GE(fixed.hundredths, 0);
  EXPECT_LT(fixed.hundredths, 100);

  time_t now = ::time(nullptr);
  struct tm local;
  ::localtime_r(&now, &local);
  EXPECT_EQ(real.year, local.tm_year + 1900);
  EXPECT_EQ(real.month, local.tm_mon + 1);
}

}  // namespace
}  // namespace tv::sys
