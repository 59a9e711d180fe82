#pragma once
// The workers of one employer or several, read from the worker file in one pass: what
// the generator, the receipt dialog and the salary increase list.
#include <string>
#include <vector>

#include "payroll/stored_entries.h"
#include "text/dates.h"

namespace tv {

struct WorkerRow {
  long record = -1;
  std::string key;   // the first 10 characters of the code
  std::string name;
  Date admission;    // field 68
  Date leaving;      // field 100
  int salaryUnit = 0;
  EntryBlock fixed;  // the base salary and the fixed pay items
  std::string bytes;  // the whole record, when asked for
};

// The live workers whose employer key (field 66) is `employerKey`, in file
// order.
std::vector<WorkerRow> ReadEmployerWorkers(const std::string& employerKey);
// The same for several employers in one pass over the worker file: one list
// per key, in the order of `employerKeys`; with `keepRecords` each row holds
// its whole record.
std::vector<std::vector<WorkerRow>> ReadWorkersOfEmployers(
    const std::vector<std::string>& employerKeys, bool keepRecords = false);

// The combo or list line of a worker: "%-10s - %s" of key and name.
std::string WorkerLine(const WorkerRow& w);

// True when the worker is admitted by the end of the competence and has not
// left before it (month 13: the year's December).
bool WorksInCompetence(const WorkerRow& w, const Date& competence);

}  // namespace tv
