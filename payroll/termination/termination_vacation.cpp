#include "payroll/termination/termination_vacation.h"

#include <algorithm>

#include "payroll/rounding.h"
#include "payroll/vacation/date_steps.h"
#include "payroll/vacation/entitled_days.h"
#include "payroll/vacation/vacation_deadlines.h"

namespace tv {

VacationChain SplitVacationChain(const Date& acquisitionStart, const Date& leaving) {
  VacationChain chain;
  chain.months = CountedMonths(acquisitionStart, leaving);
  Date start = acquisitionStart;
  for (int p = 0; p < chain.months / 12; ++p) {
    VacationPeriod period;
    period.start = start;
    period.end = AcquisitionEnd(start);
    chain.fullPeriods.push_back(period);
    start = NextDay(period.end);
  }
  chain.current.start = start;
  chain.current.end = leaving;
  return chain;
}

Date ConcessionDeadline(const Date& acquisitionEnd, int days) {
  const Date concessionEnd = ConcessionPeriodEnd(acquisitionEnd);
  return AddDays(concessionEnd, 1 - days);
}

TerminationVacation ComputeTerminationVacation(const VacationChain& chain, const Date& leaving,
                                               double proportionalShare, int projectionTwelfths) {
  TerminationVacation v;
  v.expiredPeriods = static_cast<int>(chain.fullPeriods.size());
  for (const VacationPeriod& p : chain.fullPeriods) {
    const int days = DaysForAbsences(p.absences);
    const double amount = p.average * days / 30 - p.average * p.grantedDays / 30;
    v.expired += amount;
    const int remaining = std::max(days - p.grantedDays, 0);
    if (remaining == 0) continue;
    const long late = DaysBetween(ConcessionDeadline(p.end, remaining), leaving);
    const int doubledDays =
        static_cast<int>(std::clamp(late, 0L, static_cast<long>(std::min(remaining, 30))));
    v.doubledDays += doubledDays;
    v.doubled += doubledDays * amount / 30;
  }
  v.expired = RoundCents(v.expired);
  v.doubled = RoundCents(v.doubled);

  const VacationPeriod& c = chain.current;
  const int rest = chain.months % 12;
  v.proportionalTwelfths = rest * proportionalShare;
  v.proportional = RoundCents(
      NotBelowZero(c.average * DaysForAbsences(c.absences) / 30 * v.proportionalTwelfths / 12 -
                   c.average * c.grantedDays / 30));
  v.projectedTwelfths = projectionTwelfths;
  v.projected = RoundCents(c.average * projectionTwelfths / 12);
  return v;
}

}  // namespace tv
