#pragma once
// The tables of a company employer that transmits itself, with `count` pay
// items, for the benchmarks of eSocial events.
#include "efiles/table_event_sources.h"

namespace bench {

tv::EmployerTables PayItemTables(int count);

}  // namespace bench
