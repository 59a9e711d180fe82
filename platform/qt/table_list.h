#pragma once
// A list box whose lines are fixed-column text, shown as a table: each line
// is cut into the columns its template declares, with a heading over each;
// what follows the last column (the record number) is not shown. The model
// keeps its lines in its own order; a table that may be sorted shows them
// in the order of the heading the operator clicked, and every row remembers
// the index of its line in the model.
#include <QTreeWidget>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace tv::qt {

class TableList : public QTreeWidget {
 public:
  TableList(const ui::Control& c, QWidget* parent);

  // Headings and widths (in characters of the list's font, measured again
  // after a change of font).
  void ShowColumns(const std::vector<ui::ListColumn>& columns);
  bool Shows(const std::vector<ui::ListColumn>& columns) const;
  void ShowLines(const std::vector<std::string>& lines);
  void ShowCurrent(int line);
  void ShowChosen(const std::vector<char>& chosen);

  // The model's index of the line shown in a row, -1 for none.
  static int LineOf(const QTreeWidgetItem* item);
  int CurrentLine() const { return LineOf(currentItem()); }
  // The chosen state of every model line.
  std::vector<char> ChosenLines(size_t count) const;

 private:
  QTreeWidgetItem* ItemOf(int line) const;
  std::vector<ui::ListColumn> columns_;
};

}  // namespace tv::qt
