#include "payroll/working_days.h"

#include <algorithm>

#include "text/holidays.h"

namespace tv {
namespace {

constexpr int kSunday = 1;
constexpr int kDsrFromThe21st = 2;

}  // namespace

bool IsNonWorkingDay(const Date& date, const std::vector<RegisteredHoliday>& holidays,
                     int municipality) {
  if (Weekday(date) == kSunday) return true;
  const int kind = HolidayKind(date);
  if (kind != kNotHoliday && kind != kCarnival) return true;
  return IsRegisteredHoliday(holidays, date, municipality);
}

WorkingDayCount CountWorkingDays(const Date& competence, int dsrOption,
                                 const std::vector<RegisteredHoliday>& holidays, int municipality) {
  const int month = std::min(competence.month, 12);
  const int days = DaysInMonth(competence.year, month);
  Date day{1, month, competence.year};
  if (dsrOption == kDsrFromThe21st) {
    day = month == 1 ? Date{21, 12, competence.year - 1} : Date{21, month - 1, competence.year};
  }
  WorkingDayCount count;
  for (int i = 0; i < days; ++i, day = NextDay(day)) {
    if (IsNonWorkingDay(day, holidays, municipality)) {
      ++count.nonWorking;
    } else {
      ++count.working;
    }
  }
  return count;
}

double NonWorkingRatio(const Date& competence, int dsrOption, int municipality) {
  return CountWorkingDays(competence, dsrOption, ReadHolidayRegister(), municipality).Ratio();
}

}  // namespace tv
