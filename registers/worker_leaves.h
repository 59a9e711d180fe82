#pragma once
// A worker's temporary leaves (F21R1.DAT) read once, for the calculations
// that look at many months of one worker: the sort of each day of a month
// and the thirteenth-salary count a day away falls in.
#include <string>
#include <vector>

#include "registers/leave_days.h"
#include "registers/register_records.h"

namespace tv {

// One day of a month: worked (the default), or away under a leave reason.
struct LeaveDay {
  LeaveDayKind kind = LeaveDayKind::Worked;
  char thirteenthCount = 'A';  // as ThirteenthCountOf
};

class WorkerLeaves {
 public:
  // The worker's leaves in file order; none when the register is missing.
  static WorkerLeaves Read(const std::string& workerKey);

  // Adds the leave of a record of the leave register (kind 100); a record
  // without start date adds nothing.
  void Add(const RecordView& r);

  // The days of month `month` of `year`, the 1st first. A leave without end
  // date runs on; the days the employer pays at the start of an illness
  // count as worked; a day two leaves cover takes the first one read that
  // keeps the worker away.
  std::vector<LeaveDay> MonthDays(int year, int month) const;
  // The leave, vacation and absence days of the month.
  LeaveDays Count(int year, int month) const;

 private:
  struct Period {
    long from = 0, to = 0;  // day numbers, both included
    LeaveDay day;
  };
  std::vector<Period> periods_;
};

}  // namespace tv
