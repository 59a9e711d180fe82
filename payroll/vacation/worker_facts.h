#pragma once
// What the vacation, notice and termination dialogs read of the worker they
// work on, and how they find that worker among the selected employer's.
#include <string>

#include "store/session.h"
#include "text/dates.h"

namespace tv {

struct WorkerFacts {
  long record = -1;
  std::string key;  // the first 10 characters of the code
  std::string name;
  Date admission;           // field 68
  Date vacationStart;       // field 96, the start of the next acquisition period
  Date leaving;             // field 100
  std::string cause;        // field 101, a Tabela 19 code
  Date contractEnd;         // field 77
  char noticeOption = ' ';  // field 45
  Date noticeDate;          // field 98
  int noticeDays = 0;       // field 99
};

// The record of the worker with `code` (zero-filled to 5 digits first when
// it is a number) among the selected employer's workers; -1 when none.
long FindEmployerWorker(const Session& s, const std::string& code);

// The fields of worker record n; false when it cannot be read.
bool ReadWorkerFacts(long n, WorkerFacts& w);

}  // namespace tv
