/*
 * Turns a ReportTable into CSV text or an .xlsx workbook and writes it to a file the user names
 * through GetFileName. Told then reports the outcome in a message box. The CSV is built line by
 * line in CsvLine, which formats each cell by its column type through CsvField. The workbook is
 * written with libxlsxwriter to a ".part" file and renamed to the chosen path only after it closes
 * without error; the part file is removed on failure. Both writers show a wait cursor only while
 * the file is being produced.
 */
#include "reports/report_export.h"

#include <xlsxwriter.h>

#include <cstdio>

#include "platform/ui/message_box.h"
#include "store/output_path.h"
#include "store/wait_cursor.h"
#include "store/whole_file.h"
#include "text/dates.h"

namespace tv {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Number cells are rebuilt from their value with two decimals, a decimal comma and no thousands
// separator, so spreadsheets read them as numbers. For example, "1.518,00" becomes "1518,00". An
// empty number cell stays empty.
std::string CsvField(const ReportColumn& c, const std::string& cell) {
  if (c.type == CellType::Number) {
    if (cell.empty()) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", CellNumber(cell));
    std::string out = text;
    for (char& ch : out)
      if (ch == '.') ch = ',';
    return out;
  }
  // Other cells are quoted only when they contain a semicolon, a quote or a line break, and any
  // inner quote is doubled: a"b becomes "a""b".
  if (cell.find_first_of(";\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char ch : cell) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

std::string CsvLine(const ReportTable& t, const std::vector<std::string>& cells, bool headings) {
  std::string line;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    if (i) line += ';';
    // A row shorter than the column list gets empty cells, so every line has one field per column.
    const std::string& cell = i < cells.size() ? cells[i] : std::string();
    // Headings always take the text branch, so a heading over a number column is never parsed as a
    // number.
    line += headings ? CsvField({"", 0, CellType::Text}, cell) : CsvField(t.columns[i], cell);
  }
  return line + "\r\n";
}

// Returns the path on success and an empty string on failure, and both exporters pass this value
// straight back to their callers.
std::string Told(ui::Window* owner, const std::string& path, bool written) {
  if (!written) {
    ui::MessageBox(owner, "Erro ao criar o arquivo.", "Arquivo", ui::kIconError);
    return "";
  }
  ui::MessageBox(owner, "Arquivo " + path + " gerado.", "Tirvano", ui::kIconInformation);
  return path;
}

bool WriteXlsx(const std::string& path, const ReportTable& t) {
  lxw_workbook* book = workbook_new(path.c_str());
  if (!book) return false;
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* money = workbook_add_format(book);
  format_set_num_format(money, "#,##0.00");
  lxw_format* date = workbook_add_format(book);
  format_set_num_format(date, "dd/mm/yyyy");
  for (size_t c = 0; c < t.columns.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    worksheet_write_string(sheet, 0, col, t.columns[c].heading.c_str(), bold);
    // Each column is set two characters wider than its table width.
    worksheet_set_column(sheet, col, col, t.columns[c].width + 2, nullptr);
  }
  for (size_t r = 0; r < t.rows.size(); ++r) {
    // Row 0 holds the headings, so data row r goes to sheet row r + 1.
    const auto row = static_cast<lxw_row_t>(r + 1);
    for (size_t c = 0; c < t.columns.size() && c < t.rows[r].size(); ++c) {
      const std::string& cell = t.rows[r][c];
      const auto col = static_cast<lxw_col_t>(c);
      // Empty cells are left blank rather than written as empty strings or zeros.
      if (cell.empty()) continue;
      switch (t.columns[c].type) {
        case CellType::Number:
          worksheet_write_number(sheet, row, col, CellNumber(cell), money);
          break;
        case CellType::Integer:
          worksheet_write_number(sheet, row, col, CellNumber(cell), nullptr);
          break;
        case CellType::Date: {
          const Date d = ParseDate(cell);
          lxw_datetime when = {d.year, d.month, d.day, 0, 0, 0};
          // A date cell that does not parse to a valid date is written as its original text.
          if (ValidDate(d))
            worksheet_write_datetime(sheet, row, col, &when, date);
          else
            worksheet_write_string(sheet, row, col, cell.c_str(), nullptr);
          break;
        }
        case CellType::Text:
          worksheet_write_string(sheet, row, col, cell.c_str(), nullptr);
          break;
      }
    }
  }
  // Closing the workbook is what writes the file, so the close result decides success.
  return workbook_close(book) == LXW_NO_ERROR;
}

}  // namespace

std::string ReportCsvText(const ReportTable& t) {
  std::vector<std::string> headings;
  for (const ReportColumn& c : t.columns) headings.push_back(c.heading);
  // The byte-order mark comes first so spreadsheet programs open the file as UTF-8.
  std::string text = std::string(kByteOrderMark) + CsvLine(t, headings, true);
  for (const auto& row : t.rows) text += CsvLine(t, row, false);
  return text;
}

std::string WriteReportCsv(ui::Window* owner, const ReportTable& t, const std::string& title) {
  std::string path;
  // When the file dialog is cancelled, the function returns an empty path without showing any
  // message.
  if (!GetFileName(owner, 0, path, title + ".csv")) return "";
  bool written;
  {
    WaitCursor wait;
    written = WriteWholeFile(path, ReportCsvText(t));
  }
  return Told(owner, path, written);
}

std::string WriteReportXlsx(ui::Window* owner, const ReportTable& t, const std::string& title) {
  std::string path;
  if (!GetFileName(owner, 0, path, title + ".xlsx")) return "";
  const std::string part = path + ".part";
  bool written;
  {
    WaitCursor wait;
    // The rename happens only after a successful close, so a partial workbook never sits at the
    // chosen path.
    written = WriteXlsx(part, t) && std::rename(part.c_str(), path.c_str()) == 0;
    if (!written) std::remove(part.c_str());
  }
  return Told(owner, path, written);
}

}  // namespace tv
