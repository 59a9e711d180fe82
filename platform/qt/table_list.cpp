#include "platform/qt/table_list.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace tv::qt {
namespace {

// Dates (DD/MM/YYYY) sort by day in time; other cells as the language
// orders words (amounts: see LineItem).
QString SortKey(const QString& cell) {
  static const QRegularExpression date(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4})$"));
  QRegularExpressionMatch m = date.match(cell);
  return m.hasMatch() ? m.captured(3) + m.captured(2) + m.captured(1) : cell;
}

// An amount as the reports show it ("-1.518,00", "12"): its value.
bool AmountOf(const QString& cell, double& value) {
  static const QRegularExpression amount(
      QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
  if (!amount.match(cell).hasMatch()) return false;
  QString plain = cell;
  plain.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  value = plain.toDouble();
  return true;
}

class LineItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // Two amounts by value; anything else as SortKey orders it.
  bool operator<(const QTreeWidgetItem& other) const override {
    int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    double a = 0, b = 0;
    if (AmountOf(text(column), a) && AmountOf(other.text(column), b)) return a < b;
    return QString::localeAwareCompare(SortKey(text(column)), SortKey(other.text(column))) < 0;
  }
};

}  // namespace

TableList::TableList(const ui::Control& c, QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(c.HasFlag(ui::kMultiSel) ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(true);
  if (c.HasFlag(ui::kSortable)) {
    // No heading is chosen at first: the lines keep the model's order.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
  }
  ShowColumns(c.columns);
}

bool TableList::Shows(const std::vector<ui::ListColumn>& columns) const {
  if (columns.size() != columns_.size()) return false;
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].heading != columns_[i].heading || columns[i].width != columns_[i].width)
      return false;
  return true;
}

void TableList::ShowColumns(const std::vector<ui::ListColumn>& columns) {
  columns_ = columns;
  QStringList headings;
  for (const ui::ListColumn& c : columns) headings << ToQ(c.heading);
  setColumnCount(static_cast<int>(columns.size()));
  setHeaderLabels(headings);
  // The headings are written in the dialog's font, the lines in the list's.
  if (parentWidget()) header()->setFont(parentWidget()->font());
  // A column is as wide as its characters, and never narrower than its
  // heading ("Natureza" over a column of 4).
  QFontMetrics fm(font());
  QFontMetrics headingFm(header()->font());
  int pad = 2 * fm.horizontalAdvance(QLatin1Char(' '));
  for (size_t i = 0; i < columns.size(); ++i)
    setColumnWidth(static_cast<int>(i),
                   std::max(columns[i].width * fm.horizontalAdvance(QLatin1Char('0')) + pad,
                            headingFm.horizontalAdvance(ToQ(columns[i].heading)) + 2 * pad));
}

void TableList::ShowLines(const std::vector<std::string>& lines) {
  QSignalBlocker block(this);
  bool sorting = isSortingEnabled();
  setSortingEnabled(false);
  clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<int>(lines.size()));
  for (size_t n = 0; n < lines.size(); ++n) {
    QString line = ToQ(lines[n]);
    auto* item = new LineItem();
    int at = 0;
    for (size_t i = 0; i < columns_.size(); ++i) {
      item->setText(static_cast<int>(i), line.mid(at, columns_[i].width).trimmed());
      at += columns_[i].width;
    }
    item->setData(0, Qt::UserRole, static_cast<int>(n));
    items << item;
  }
  addTopLevelItems(items);
  if (sorting) setSortingEnabled(true);
}

int TableList::LineOf(const QTreeWidgetItem* item) {
  return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

QTreeWidgetItem* TableList::ItemOf(int line) const {
  for (int i = 0; line >= 0 && i < topLevelItemCount(); ++i)
    if (LineOf(topLevelItem(i)) == line) return topLevelItem(i);
  return nullptr;
}

void TableList::ShowCurrent(int line) {
  if (CurrentLine() == line && (line >= 0 || !currentItem())) return;
  QTreeWidgetItem* item = ItemOf(line);
  if (selectionMode() == QAbstractItemView::SingleSelection) {
    setCurrentItem(item);
    if (!item) clearSelection();
  } else {
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
  }
}

void TableList::ShowChosen(const std::vector<char>& chosen) {
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = topLevelItem(i);
    int line = LineOf(item);
    bool on = line < static_cast<int>(chosen.size()) && chosen[line];
    if (item->isSelected() != on) item->setSelected(on);
  }
}

std::vector<char> TableList::ChosenLines(size_t count) const {
  std::vector<char> chosen(count, 0);
  for (int i = 0; i < topLevelItemCount(); ++i) {
    int line = LineOf(topLevelItem(i));
    if (line >= 0 && line < static_cast<int>(count))
      chosen[line] = topLevelItem(i)->isSelected() ? 1 : 0;
  }
  return chosen;
}

}  // namespace tv::qt
