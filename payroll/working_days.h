#pragma once
// Working and non-working days of a competence, for the DSR reflex.
#include <vector>

#include "payroll/holiday_register.h"
#include "text/dates.h"

namespace tv {

struct WorkingDayCount {
  int working = 0;
  int nonWorking = 0;

  // Non-working days over working days; 0 when there are no working days.
  double Ratio() const { return working > 0 ? double(nonWorking) / working : 0.0; }
};

// Sundays, fixed national holidays, Good Friday, Corpus Christi and the
// registered holidays of the municipality (IBGE code). Carnival Tuesday is a
// working day.
bool IsNonWorkingDay(const Date& date, const std::vector<RegisteredHoliday>& holidays,
                     int municipality);

// The days of the competence month or, with the employer's DSR reflex option
// 2, as many days from the 21st of the previous month.
WorkingDayCount CountWorkingDays(const Date& competence, int dsrOption,
                                 const std::vector<RegisteredHoliday>& holidays, int municipality);

// CountWorkingDays(...).Ratio() with the holiday register of the data folder.
double NonWorkingRatio(const Date& competence, int dsrOption, int municipality);

}  // namespace tv
