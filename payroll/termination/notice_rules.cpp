#include "payroll/termination/notice_rules.h"

#include <algorithm>

#include "payroll/rounding.h"
#include "payroll/termination/termination_causes.h"
#include "payroll/vacation/date_steps.h"
#include "payroll/vacation/entitled_days.h"

namespace tv {
namespace {

// The first day on which the proportional notice of Lei 12.506/2011 applies.
constexpr Date kProportionalNoticeFrom{13, 10, 2011};
constexpr int kDaysPerYearOfService = 3;

int FullYears(const Date& from, const Date& to) {
  int years = to.year - from.year;
  if (to.month < from.month || (to.month == from.month && to.day < from.day)) --years;
  return std::max(years, 0);
}

}  // namespace

int NoticeKindFor(int cause, char option) {
  switch (cause) {
    case kDismissalWithoutCause:
    case kIndirectDismissal:
    case kAgreement:
    case kMutualFault:
      return kNoticeByEmployer;
    case kFixedTermEndedByEmployer:
      return option == kNoticeIndemnified ? kNoticeByEmployer : kNoNoticeItem;
    case kResignation:
      return kNoticeByWorker;
    case kFixedTermEndedByWorker:
      return option == kNoticeIndemnified ? kNoticeByWorker : kNoNoticeItem;
    default:
      return kNoNoticeItem;
  }
}

bool HalvesNotice(int cause) { return cause == kAgreement || cause == kMutualFault; }

int NoticeDays(const Date& admission, const Date& noticeStart, int kind) {
  if (kind != kNoticeByEmployer) return kBaseNoticeDays;
  const Date end = AddDays(noticeStart, kBaseNoticeDays - 1);
  if (CompareDates(end, kProportionalNoticeFrom) < 0 || admission.Empty()) return kBaseNoticeDays;
  return std::min(kBaseNoticeDays + kDaysPerYearOfService * FullYears(admission, end),
                  kMaxNoticeDays);
}

int ProjectionTwelfths(int days) {
  if (days <= 0) return 0;
  return days / 30 + (days % 30 >= kMonthCountsFromDays ? 1 : 0);
}

NoticeProjection ProjectNotice(const Date& noticeDate, const Date& leaving, int days, int kind,
                               int cause) {
  NoticeProjection p;
  p.start = noticeDate.Empty() ? leaving : NextDay(noticeDate);
  p.end = AddDays(p.start, days - 1);
  int n = static_cast<int>(std::max(DaysBetween(leaving, p.end), 0L));
  p.reference = n;
  if (HalvesNotice(cause)) {
    p.reference = RoundCents(n * 0.5);
    n /= 2;
  }
  p.daysAfterLeaving = n;
  if (kind == kNoticeByEmployer) p.twelfths = ProjectionTwelfths(n);
  return p;
}

}  // namespace tv
