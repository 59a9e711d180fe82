/*
 * Derives the CLT deadlines from a vacation's dates; both checks are false while a date they need
 * is empty.
 */
#include "payroll/vacation/vacation_deadlines.h"

#include "payroll/vacation/date_steps.h"
#include "payroll/vacation/entitled_days.h"

namespace tv {

Date ConcessionPeriodEnd(const Date& acquisitionEnd) {
  return AcquisitionEnd(NextDay(acquisitionEnd));
}

bool DueInDouble(const VacationRecord& v) {
  return !v.acquisitionEnd.Empty() && !v.end.Empty() &&
         CompareDates(v.end, ConcessionPeriodEnd(v.acquisitionEnd)) > 0;
}

// A start on 10/06 gives 08/06, so paying on 09/06 is late.
Date LatestPaymentDate(const Date& start) { return AddDays(start, -2); }

bool PaidLate(const VacationRecord& v) {
  return !v.start.Empty() && !v.paymentDate.Empty() &&
         CompareDates(v.paymentDate, LatestPaymentDate(v.start)) > 0;
}

}  // namespace tv
