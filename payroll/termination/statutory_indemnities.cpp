#include "payroll/termination/statutory_indemnities.h"

#include "payroll/termination/termination_causes.h"
#include "payroll/vacation/date_steps.h"

namespace tv {

bool AdditionalIndemnityDue(int cause, char option, int baseMonth, const Date& projectionEnd) {
  const bool dismissal = cause == kDismissalWithoutCause ||
                         (cause == kFixedTermEndedByEmployer && option == kNoticeIndemnified);
  if (!dismissal || baseMonth < 1 || baseMonth > 12 || projectionEnd.Empty()) return false;
  Date first{1, baseMonth, projectionEnd.year};
  if (CompareDates(first, projectionEnd) <= 0) ++first.year;
  const long days = DaysBetween(projectionEnd, first);
  return days >= 1 && days <= 30;
}

FixedTermIndemnity FixedTermEndedEarly(int cause, char option, const Date& leaving,
                                       const Date& contractEnd) {
  FixedTermIndemnity f;
  if (option != kFixedTermIndemnity || contractEnd.Empty()) return f;
  if (cause != kFixedTermEndedByEmployer && cause != kFixedTermEndedByWorker) return f;
  const long days = DaysBetween(leaving, contractEnd);
  if (days <= 0) return f;
  f.item = cause == kFixedTermEndedByEmployer ? kFixedTermByEmployerItem : kFixedTermByWorkerItem;
  f.days = static_cast<int>(days);
  return f;
}

}  // namespace tv
