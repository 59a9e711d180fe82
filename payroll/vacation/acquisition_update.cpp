#include "payroll/vacation/acquisition_update.h"

#include "payroll/vacation/vacation_file.h"
#include "payroll/vacation/worker_field_write.h"
#include "registers/worker_register.h"

namespace tv {
namespace {

bool WriteStart(ui::Window* owner, long workerRecord, const Date& start) {
  return WriteWorkerField(owner, workerRecord, kWorkerVacationStart,
                          start.Empty() ? "" : FormatDate(start));
}

}  // namespace

int GrantedDays(const std::string& workerKey, const Date& acquisitionStart, int admissionYear,
                int currentYear, int exceptYear, long exceptRecord) {
  int days = 0;
  for (const StoredVacation& s : ReadWorkerVacations(
           workerKey, admissionYear > 0 ? admissionYear : currentYear, currentYear + 1)) {
    if (s.year == exceptYear && s.record == exceptRecord) continue;
    if (s.vacation.acquisitionStart != acquisitionStart) continue;
    days += s.vacation.Days() + s.vacation.abonoDays;
  }
  return days;
}

bool AdvanceAcquisitionPeriod(ui::Window* owner, long workerRecord, const Date& acquisitionEnd) {
  std::string stored;
  ReadWorkerField(nullptr, nullptr, workerRecord, stored, kWorkerVacationStart, 0);
  const Date next = NextDay(acquisitionEnd);
  const Date current = ParseDate(stored);
  if (!current.Empty() && CompareDates(current, next) > 0) return true;
  return WriteStart(owner, workerRecord, next);
}

bool RescanAcquisitionPeriod(ui::Window* owner, long workerRecord, const std::string& workerKey,
                             const Date& admission, int currentYear) {
  Date latest;
  const int first = admission.Empty() ? currentYear : admission.year;
  for (const StoredVacation& s : ReadWorkerVacations(workerKey, first, currentYear + 1)) {
    if (latest.Empty() || CompareDates(s.vacation.acquisitionEnd, latest) > 0)
      latest = s.vacation.acquisitionEnd;
  }
  return WriteStart(owner, workerRecord, latest.Empty() ? admission : NextDay(latest));
}

}  // namespace tv
