/*
 * Collects a worker's leave periods once, then answers month questions from memory. Read keeps the
 * leave records owned by the worker key under kind kLeaveKind, and Add turns each into a
 * day-number range with its day kind and thirteenth count. MonthDays lays these ranges over one
 * month, and Count tallies the result.
 */
#include "registers/worker_leaves.h"

#include <algorithm>
#include <limits>

#include "registers/leave_register.h"
#include "text/dates.h"
#include "text/numbers.h"

namespace tv {

WorkerLeaves WorkerLeaves::Read(const std::string& workerKey) {
  const RegisterDef& def = LeaveRegister();
  const OwnerFilter owned(def, OwnerKey(3, kLeaveKind, workerKey));
  WorkerLeaves leaves;
  ForEachRecord(def, [&](const RecordView& r) {
    if (owned(r)) leaves.Add(r);
    return true;
  });
  return leaves;
}

void WorkerLeaves::Add(const RecordView& r) {
  const RegisterDef& def = LeaveRegister();
  const Date start = ParseDate(r.Field(def, kLeaveStart));
  if (start.Empty()) return;
  const Date end = ParseDate(r.Field(def, kLeaveEnd));
  const int reason = static_cast<int>(LeadingInteger(r.Field(def, kLeaveReason)));
  const bool continuation = r.Field(def, kLeaveSameReason).rfind('1', 0) == 0;
  Period p;
  // The start moves forward by the days the employer pays, so those days stay worked. If
  // EmployerPaidDays gives 15 for a start at day number 1000, the period begins at 1015.
  p.from = DayNumber(start) + EmployerPaidDays(reason, continuation);
  p.to = end.Empty() ? std::numeric_limits<long>::max() : DayNumber(end);
  p.day = {DayKindOf(reason), ThirteenthCountOf(reason)};
  periods_.push_back(p);
}

std::vector<LeaveDay> WorkerLeaves::MonthDays(int year, int month) const {
  const int days = DaysInMonth(year, month);
  const long first = DayNumber(Date{1, month, year});
  const long last = first + days - 1;
  std::vector<LeaveDay> result(static_cast<size_t>(days));
  for (const Period& p : periods_) {
    // The loop is clipped to the month, so a period ending before the 1st or starting after the
    // last day makes no passes. An open end, the long maximum, stops at the month's last day.
    for (long n = std::max(p.from, first); n <= std::min(p.to, last); ++n) {
      const size_t i = static_cast<size_t>(n - first);
      if (result[i].kind == LeaveDayKind::Worked) result[i] = p.day;
    }
  }
  return result;
}

LeaveDays WorkerLeaves::Count(int year, int month) const {
  LeaveDays result;
  for (const LeaveDay& d : MonthDays(year, month)) {
    if (d.kind == LeaveDayKind::Leave) ++result.leave;
    if (d.kind == LeaveDayKind::Vacation) ++result.vacation;
    if (d.kind == LeaveDayKind::Absence) ++result.absence;
  }
  return result;
}

}  // namespace tv
