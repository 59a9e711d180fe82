#pragma once
// The vacation a termination pays: expired periods (418), the doubling of
// the days past the concession deadline (420), the proportional vacation
// (424) and the vacation on the notice projection (426). Their one-third
// (430) comes from the recalculation.
//
// Concession deadline of a period: the concession period runs for 12 months
// after the acquisition period; the deadline is the last day on which the
// period's remaining days could start and still end within it (the end of
// the concession period less the days, plus one). Every day from the day
// after the deadline to the leaving date is a day of vacation that can no
// longer be granted in time, and is paid doubled, up to the period's days.
#include <vector>

#include "text/dates.h"

namespace tv {

// One acquisition period of the worker's current chain.
struct VacationPeriod {
  Date start;
  Date end;
  double average = 0;  // the average remuneration of the period
  int absences = 0;
  int grantedDays = 0;  // days already granted for this period
};

// The acquisition chain from the next acquisition start to the leaving
// date: its months counted (a month counting from 15 days), the full periods
// and the period under way (its end is the leaving date).
struct VacationChain {
  int months = 0;
  std::vector<VacationPeriod> fullPeriods;
  VacationPeriod current;
};

VacationChain SplitVacationChain(const Date& acquisitionStart, const Date& leaving);

// The last day on which the period's remaining `days` can start within its
// concession period.
Date ConcessionDeadline(const Date& acquisitionEnd, int days);

struct TerminationVacation {
  double expired = 0;  // 418, reference the number of full periods
  int expiredPeriods = 0;
  double doubled = 0;  // 420, reference the days
  int doubledDays = 0;
  double proportional = 0;  // 424, reference the twelfths
  double proportionalTwelfths = 0;
  double projected = 0;  // 426, reference the projection twelfths
  int projectedTwelfths = 0;
};

// The amounts for the chain, the proportional twelfths times
// `proportionalShare` (ProportionalVacationShare of the cause), with the
// projection twelfths of the notice.
TerminationVacation ComputeTerminationVacation(const VacationChain& chain, const Date& leaving,
                                               double proportionalShare, int projectionTwelfths);

}  // namespace tv
