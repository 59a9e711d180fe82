#pragma once
// The reports of the menus shown in the shared report window: one declared
// report per command, its title, whether it belongs to the selected employer
// and how its table is read from the registers.
#include "reports/report_table.h"
#include "store/session.h"

namespace tv {

struct ReportDef {
  int command;
  const char* title;
  bool employerReport;  // needs the selected employer
  ReportTable (*build)(const Session& s);
};

// The report of the command; null for a command without one.
const ReportDef* FindReport(int command);

}  // namespace tv
