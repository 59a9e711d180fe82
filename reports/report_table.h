#pragma once
// A report as a table: typed columns and rows of cells as the window shows
// them. The window's lines, the printed heading, the CSV and the spreadsheet
// are all made from it.
#include <string>
#include <vector>

namespace tv {

enum class CellType { Text, Number, Integer, Date };

struct ReportColumn {
  std::string heading;
  int width = 0;  // characters in the window and on paper
  CellType type = CellType::Text;
};

struct ReportTable {
  std::vector<ReportColumn> columns;
  std::vector<std::vector<std::string>> rows;  // numbers "1.518,00", dates DD/MM/YYYY
};

// The heading line and the line of a row: every cell cut or padded to its
// column (numbers to the right, and whole when wider than it), one space
// between columns.
std::string TableHeading(const ReportTable& t);
std::string TableLine(const ReportTable& t, const std::vector<std::string>& row);

// The value of a number cell ("1.518,00" gives 1518); 0 for an empty cell.
double CellNumber(const std::string& cell);

}  // namespace tv
