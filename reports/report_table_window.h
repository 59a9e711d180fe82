#pragma once
// BOXREL, the shared report window: the declared report of the command
// (reports/report_catalog.h) as a table that sorts by its headings, printed
// or saved as a PDF, exported as HTML, CSV or .xlsx.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// -1 when the command has no declared report.
long RunReportTableWindow(ui::Window* owner, Session& s);

}  // namespace tv
