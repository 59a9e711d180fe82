#pragma once
// What a worker's temporary leaves (F21R1.DAT, kind 100) mean to the payroll:
// how the days of each leave reason count in a month (leave, vacation or
// absence days, or days the employer pays as worked), which of the four
// leave counts of the thirteenth salary a month away falls in, and the days
// of each sort a worker's leaves take out of one month. The table is in
// docs/RECORD_FORMATS.md.
#include <string>

namespace tv {

enum class LeaveDayKind {
  Worked,    // the employer keeps paying: the days count as worked
  Leave,     // away, paid by the social security or by no one
  Vacation,  // vacation or recess taken as a leave
  Absence,   // suspension or unpaid leave: days the worker is not paid
};

// The sort of day of an eSocial leave reason (codMotAfast, Tabela 18).
// Reasons the table does not know count as leave days.
LeaveDayKind DayKindOf(int reason);

// The days at the start of a new leave that the employer pays (and that
// count as worked): the first 15 days of an illness or accident, none for
// the other reasons and for a leave that continues an earlier one.
int EmployerPaidDays(int reason, bool continuation);

// The leave count of the thirteenth salary a month away under this reason
// falls in, after the pay items the counts are entered as: 'B' maternity
// paid by the employer (343), 'C' work accident (935), 'D' maternity paid
// by the social security (931: adoption or custody), 'E' military service
// (939); 'A' when the month counts as a normal month; kNoThirteenthCount
// when the employer owes no thirteenth salary for it (illness not related
// to work, whose annual bonus the social security pays).
constexpr char kNoThirteenthCount = 'F';
char ThirteenthCountOf(int reason);

// A month counts as a twelfth of the thirteenth salary or of the vacation
// from this many days on.
constexpr int kTwelfthDays = 15;

struct LeaveDays {
  int leave = 0;
  int vacation = 0;
  int absence = 0;
};

// The days of each sort that the worker's leaves take out of month `month`
// of `year`: a leave without end date runs to the end of the month; days of
// leaves that overlap are counted once, the first leave found winning.
LeaveDays WorkerLeaveDays(const std::string& workerKey, int year, int month);

}  // namespace tv
