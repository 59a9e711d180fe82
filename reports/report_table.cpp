/*
 * Lays out a ReportTable as fixed-width text lines for the report window and the printed heading,
 * and reads number cells back into values.
 */
#include "reports/report_table.h"

#include "platform/ui/utf8.h"
#include "text/numbers.h"

namespace tv {
namespace {

bool RightAligned(CellType type) { return type == CellType::Number || type == CellType::Integer; }

std::string Join(const ReportTable& t, const std::vector<std::string>& cells, bool headings) {
  std::string line;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    const ReportColumn& c = t.columns[i];
    const std::string& text = i < cells.size() ? cells[i] : std::string();
    if (i) line += ' ';
    // A number or integer cell wider than its column is appended whole, which pushes the later
    // columns to the right. Headings are always left-aligned and cut to the column width.
    if (RightAligned(c.type) && !headings && ui::Utf8Length(text) > static_cast<size_t>(c.width))
      line += text;  // a number is never cut
    else if (RightAligned(c.type) && !headings)
      ui::AppendRightIn(line, text, static_cast<size_t>(c.width));
    else
      ui::AppendLeftIn(line, text, static_cast<size_t>(c.width));
  }
  return line;
}

}  // namespace

std::string TableHeading(const ReportTable& t) {
  std::vector<std::string> headings;
  for (const ReportColumn& c : t.columns) headings.push_back(c.heading);
  return Join(t, headings, true);
}

std::string TableLine(const ReportTable& t, const std::vector<std::string>& row) {
  return Join(t, row, false);
}

double CellNumber(const std::string& cell) { return ParseNumberComma(cell); }

}  // namespace tv
