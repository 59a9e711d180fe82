/*
 * Maps eSocial leave reasons to how their days count for the payroll and for the thirteenth
 * salary, and counts one month's leave days for a worker. DayKindOf, EmployerPaidDays and
 * ThirteenthCountOf are plain lookups on the reason. WorkerLeaveDays reads the worker's leaves and
 * hands the month arithmetic to them.
 */
#include "registers/leave_days.h"

#include <algorithm>
#include <initializer_list>

#include "registers/worker_leaves.h"

namespace tv {
namespace {

// Work accident and illness are the only reasons whose new leaves begin with employer-paid days.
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
  // Example: reason 3 with continuation false gives 15; reason 3 continuing an earlier leave gives
  // 0, as does any other reason.
  return !continuation && (reason == kWorkAccident || reason == kIllness) ? kFirstPaidDays : 0;
}

char ThirteenthCountOf(int reason) {
  // Each reason matches at most one test, so the order below changes nothing; illness gets
  // kNoThirteenthCount and every unlisted reason gets 'A'.
  if (OneOf(reason, {17, 18, 19, 33, 35, 43})) return 'B';
  if (reason == kWorkAccident) return 'C';
  if (reason == 20) return 'D';
  if (reason == 29) return 'E';
  if (reason == kIllness) return kNoThirteenthCount;
  return 'A';
}

LeaveDays WorkerLeaveDays(const std::string& workerKey, int year, int month) {
  return WorkerLeaves::Read(workerKey).Count(year, month);
}

}  // namespace tv
