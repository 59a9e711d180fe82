#pragma once
// The notice period (aviso prévio): its kind from the cause and the option,
// its days and what its projection beyond the leaving date gives.
#include "text/dates.h"

namespace tv {

enum NoticeKind : int {
  kNoNoticeItem = 0,
  kNoticeByEmployer = 1,  // paid and projected: item 405
  kNoticeByWorker = 2,    // the worker's notice not worked: item 691
};

constexpr int kBaseNoticeDays = 30;
constexpr int kMaxNoticeDays = 90;

// Kind 1 for causes 1, 15, 30 and 32, or 21 with the option "2"; kind 2 for
// cause 11, or 22 with the option "2"; otherwise 0.
int NoticeKindFor(int cause, char option);

// True for the causes whose notice days are halved (30 and 32).
bool HalvesNotice(int cause);

// 30 days; for kind 1, when the 30 days from `noticeStart` end on or after
// 13/10/2011, 3 more per full year of service from the admission to that
// end, at most 90 in all.
int NoticeDays(const Date& admission, const Date& noticeStart, int kind);

struct NoticeProjection {
  Date start;                // the day after the notice date (the leaving date without one)
  Date end;                  // start + days - 1
  int daysAfterLeaving = 0;  // n: from the leaving date to the end, halved for 30 and 32
  double reference = 0;      // the item's reference: n, or RoundCents(n x 0.5) when halved
  int twelfths = 0;          // kind 1 only: one per 30 days of n, one more from 15 left
};

// The notice of `days` days (field 99 when positive, else NoticeDays) given
// on `noticeDate` to a worker leaving on `leaving`.
NoticeProjection ProjectNotice(const Date& noticeDate, const Date& leaving, int days, int kind,
                               int cause);

// One twelfth per full 30 days, one more for a remainder of 15 days or more.
int ProjectionTwelfths(int days);

}  // namespace tv
