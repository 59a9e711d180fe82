#include "platform/sys/system_info.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace tv::sys {
namespace {

class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* old = ::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemInfo, TimeZoneBiasCountsMinutesFromLocalToUtc) {
  const struct {
    const char* tz;
    int bias;
  } cases[] = {
      {"<-03>3", 180},         // Brazil, UTC-3
      {"UTC0", 0},             //
      {"<+0530>-5:30", -330},  // UTC+5:30
      {"<-0230>2:30", 150},    //
  };
  for (const auto& c : cases) {
    TimeZone zone(c.tz);
    EXPECT_EQ(TimeZoneBias(), c.bias) << c.tz;
  }
}

TEST(SystemInfo, NamesOfTheComputerAndTheOperator) {
  EXPECT_FALSE(HostName().empty());
  EXPECT_FALSE(UserName().empty());
}

}  // namespace
}  // namespace tv::sys
