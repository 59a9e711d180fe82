#pragma once
// The local date and time. A test or a script may fix the date seen as
// today; the time of day stays the real one.
namespace tv::sys {

struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

DateTime Now();

void FixToday(int year, int month, int day);
void ClearFixedToday();

// Sleeps the calling thread.
void SleepMilliseconds(int ms);

}  // namespace tv::sys
