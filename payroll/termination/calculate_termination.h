#pragma once
// The calculation of a termination: the final receipt of the leaving month
// (calculation kind 3) with the notice, the thirteenth salary, the vacation
// and the indemnities the cause and the notice option give.
#include "payroll/receipt/receipt_model.h"
#include "payroll/vacation/worker_facts.h"
#include "platform/ui/window.h"

namespace tv {

constexpr int kNoticeByEmployerItem = 405;
constexpr int kNoticeByWorkerItem = 691;
constexpr int kExpiredVacationItem = 418;
constexpr int kDoubledVacationItem = 420;
constexpr int kProportionalVacationItem = 424;
constexpr int kProjectedVacationItem = 426;

enum class TerminationOutcome {
  kCalculated,
  kReopened,  // the saved termination was loaded
  kRefused,   // no leaving date, no cause, or a notice after the leaving date
  kFailed,    // the receipt files could not be read
};

// What the termination reads besides the registers' records.
struct TerminationSetup {
  long employerRecord = -1;
  WorkerFacts worker;
  int unionBaseMonth = 0;  // employer field 44
  bool reopen = false;     // load the saved termination instead of a new one
};

// The days of notice the termination of `w` counts: field 99 when positive,
// else NoticeDays from the day after the notice date (the leaving date
// without one); 0 when its cause and option give no notice.
int TerminationNoticeDays(const WorkerFacts& w);

// The entries that follow from the worker's notice, vacation chain and
// cause, entered into a model whose context, history and fixed entries are
// loaded; then the recalculation. Returns the notice projection twelfths.
int EnterTerminationEntries(ReceiptModel& m, const TerminationSetup& setup);

// The checks and messages, then the receipt of the leaving month opened
// into m (its catalog stays; `history` becomes its history, loaded with the
// months the averages read) and, unless a saved one is reopened,
// calculated anew.
TerminationOutcome CalculateTermination(ui::Window* owner, ReceiptModel& m, ReceiptHistory& history,
                                        const TerminationSetup& setup);

}  // namespace tv
