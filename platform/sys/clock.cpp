#include "platform/sys/clock.h"

#include <time.h>

#include <cerrno>

namespace tv::sys {
namespace {

struct FixedDate {
  bool set = false;
  int year = 0, month = 0, day = 0;
};

FixedDate& Fixed() {
  static FixedDate fixed;
  return fixed;
}

}  // namespace

DateTime Now() {
  struct timespec ts;
  ::clock_gettime(CLOCK_REALTIME, &ts);
  struct tm local;
  ::localtime_r(&ts.tv_sec, &local);
  DateTime now;
  now.year = local.tm_year + 1900;
  now.month = local.tm_mon + 1;
  now.day = local.tm_mday;
  now.hour = local.tm_hour;
  now.minute = local.tm_min;
  now.second = local.tm_sec;
  now.hundredths = static_cast<int>(ts.tv_nsec / 10000000);
  const FixedDate& fixed = Fixed();
  if (fixed.set) {
    now.year = fixed.year;
    now.month = fixed.month;
    now.day = fixed.day;
  }
  return now;
}

void FixToday(int year, int month, int day) { Fixed() = {true, year, month, day}; }

void ClearFixedToday() { Fixed() = {}; }

void SleepMilliseconds(int ms) {
  struct timespec left = {ms / 1000, (ms % 1000) * 1000000L};
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace tv::sys
