#pragma once
// The "print" command of a report window: its list lines as a listing in
// the fixed-pitch font, a header on every page, the employer block and the
// column heading.
#include "print/print_context.h"
#include "print/report_window.h"

namespace tv {

enum ReportHeaderKind { kFirstPage = 0, kContinuationPage = 1 };

// The header of a listing page: for a continuation the page is ended and a
// new one started (and numbered); then the page header, the window caption
// in bold under a rule (report ids above 0), the employer block of the
// employer reports and the column heading. Returns the y of the first line.
int ReportHeader(PrintContext& ctx, const ReportWindow& r, int kind);

// Prints the report's list (only the selected lines for reports 210 and 413),
// lines cut to the report's width, a new page when fewer than five lines are
// left; report 422 keeps its blocks (from one line beginning with "=" to the
// next) on one page; 413 and 430 end with their total. With `allSelected`
// and a window that rebuilds its list, every selected entry of list 400 is
// printed in turn. False when the job could not be opened or the columns do
// not fit (the reason shown).
bool PrintReportList(ui::Window* owner, const ReportWindow& r, bool allSelected);

}  // namespace tv
