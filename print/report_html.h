#pragma once
// The "file" command of a report window: its list as an HTML page,
// "Tavu.htm" in the output folder, opened in the desktop's browser.
#include <string>

#include "print/report_window.h"

namespace tv {

constexpr size_t kMaxHtmlLine = 490;  // characters

// Writes the page (title, subtitle, window caption, column heading, every
// list line, the vendor's link) and opens it. A line longer than 490
// characters stops the export with "String muito grande." before anything but
// the empty file is written. Returns the path written, empty after a
// failure (shown) or for a window without list 400.
std::string ExportReportHtml(ui::Window* owner, const ReportWindow& r);

}  // namespace tv
