#pragma once
// The months a vacation covers and its days in each.
#include <vector>

#include "text/dates.h"

namespace tv {

struct MonthDays {
  Date month;  // day 1 of the month
  int days = 0;
};

// The `days` consecutive days from `start`, month by month; none when days
// is 0 or less. An empty start gives one entry of all days, month empty.
std::vector<MonthDays> VacationMonths(const Date& start, int days);

}  // namespace tv
