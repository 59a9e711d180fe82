#include "registers/leave_days.h"

#include <algorithm>
#include <vector>

#include "registers/leave_register.h"
#include "registers/register_records.h"
#include "text/dates.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kWorkAccident = 1, kIllness = 3, kFirstPaidDays = 15;

bool OneOf(int reason, std::initializer_list<int> reasons) {
  return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
}

}  // namespace

LeaveDayKind DayKindOf(int reason) {
  if (reason == 15) return LeaveDayKind::Vacation;
  // Leaves with pay: paid leave, statutory leave with pay, elective mandate
  // with pay.
  if (OneOf(reason, {10, 16, 23})) return LeaveDayKind::Worked;
  // Suspensions of the contract and leaves without pay.
  if (OneOf(reason, {5, 11, 21, 27, 30, 34, 37, 38, 39, 41, 42, 44, 45}))
    return LeaveDayKind::Absence;
  return LeaveDayKind::Leave;
}

int EmployerPaidDays(int reason, bool continuation) {
  return !continuation && (reason == kWorkAccident || reason == kIllness) ? kFirstPaidDays : 0;
}

char ThirteenthCountOf(int reason) {
  if (OneOf(reason, {17, 18, 19, 33, 35, 43})) return 'B';
  if (reason == kWorkAccident) return 'C';
  if (reason == 20) return 'D';
  if (reason == 29) return 'E';
  if (reason == kIllness) return kNoThirteenthCount;
  return 'A';
}

LeaveDays WorkerLeaveDays(const std::string& workerKey, int year, int month) {
  const RegisterDef& def = LeaveRegister();
  const int days = DaysInMonth(year, month);
  const long first = DayNumber(Date{1, month, year});
  std::vector<LeaveDayKind> day(static_cast<size_t>(days), LeaveDayKind::Worked);
  const OwnerFilter owned(def, OwnerKey(3, kLeaveKind, workerKey));
  ForEachRecord(def, [&](const RecordView& r) {
    if (!owned(r)) return true;
    const Date start = ParseDate(r.Field(def, kLeaveStart));
    if (start.Empty()) return true;
    const Date end = ParseDate(r.Field(def, kLeaveEnd));
    const int reason = static_cast<int>(LeadingInteger(r.Field(def, kLeaveReason)));
    const bool continuation = r.Field(def, kLeaveSameReason).rfind('1', 0) == 0;
    const LeaveDayKind kind = DayKindOf(reason);
    const long from = DayNumber(start) + EmployerPaidDays(reason, continuation);
    const long to = end.Empty() ? first + days - 1 : DayNumber(end);
    for (long n = std::max(from, first); n <= std::min(to, first + days - 1); ++n)
      if (day[static_cast<size_t>(n - first)] == LeaveDayKind::Worked)
        day[static_cast<size_t>(n - first)] = kind;
    return true;
  });
  LeaveDays result;
  for (LeaveDayKind k : day) {
    if (k == LeaveDayKind::Leave) ++result.leave;
    if (k == LeaveDayKind::Vacation) ++result.vacation;
    if (k == LeaveDayKind::Absence) ++result.absence;
  }
  return result;
}

}  // namespace tv
