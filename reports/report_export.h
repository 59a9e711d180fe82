#pragma once
// A report table for a spreadsheet, in the output folder under the report's
// title: CSV (";" between fields, decimal comma, UTF-8 with a byte-order
// mark, CR LF) and .xlsx (numbers as numbers, dates as dates). Both appear
// only whole; the result is told in a message box.
#include <string>

#include "platform/ui/window.h"
#include "reports/report_table.h"

namespace tv {

std::string ReportCsvText(const ReportTable& t);

// The path written, empty after a failure ("Erro ao criar o arquivo.",
// caption "Arquivo").
std::string WriteReportCsv(ui::Window* owner, const ReportTable& t, const std::string& title);
std::string WriteReportXlsx(ui::Window* owner, const ReportTable& t, const std::string& title);

}  // namespace tv
