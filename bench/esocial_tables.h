#pragma once
// What the benchmarks of eSocial events share: the tables of a company
// employer that transmits itself, with `count` pay items; the seconds since
// a moment; a whole file's bytes.
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "efiles/table_event_sources.h"

namespace bench {

tv::EmployerTables PayItemTables(int count);
// The S-1010 events of every pay item of `tables`, environment 2, written
// into lots in `folder`: the lot files (none when the run failed).
std::vector<std::string> WritePayItemLots(const tv::EmployerTables& tables,
                                          const std::string& folder);
double Seconds(Clock::time_point from);
std::string ReadFile(const std::string& path);

}  // namespace bench
