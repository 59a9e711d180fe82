#include "payroll/vacation/vacation_deadlines.h"

#include "payroll/vacation/date_steps.h"

namespace tv {

Date ConcessionDeadline(const Date& acquisitionEnd) { return ShiftMonths(acquisitionEnd, 12); }

bool DueInDouble(const VacationRecord& v) {
  return !v.acquisitionEnd.Empty() && !v.end.Empty() &&
         CompareDates(v.end, ConcessionDeadline(v.acquisitionEnd)) > 0;
}

Date LatestPaymentDate(const Date& start) { return AddDays(start, -2); }

bool PaidLate(const VacationRecord& v) {
  return !v.start.Empty() && !v.paymentDate.Empty() &&
         CompareDates(v.paymentDate, LatestPaymentDate(v.start)) > 0;
}

}  // namespace tv
