// The shared list dialog in real windows: the register's lines read as a
// table with headings, the record number hidden, sorted by a clicked
// heading without losing which record a row stands for; the dialog grows
// with its list; Enter in "Referência" searches.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <filesystem>

#include "platform/qt/table_list.h"
#include "platform/ui/controls.h"
#include "resources/resources.h"
#include "resources/shipped_files.h"
#include "shell/list_dialog.h"
#include "shell/shell.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

// Each test works in a temporary folder that holds a copy of the shipped register named F31R0.DAT,
// the work file the shell is pointed at.
class ListTableTest : public QtTest {
 protected:
  // The list in these dialogs is control 400; the cast gives null if it is not built as a table.
  static QTreeWidget* Table() { return qobject_cast<QTreeWidget*>(ControlWidget(400)); }
  void SetUp() override {
    QtTest::SetUp();
    resources::RegisterDialogs();
    WorkInTempFolder();
    // copy_file with default options fails when the target already exists, so this relies on the
    // temporary folder starting empty.
    std::filesystem::copy_file(resources::ShippedFile("F31R0.DA2"), "F31R0.DAT");
  }
  // Opens the pay item list, titled as the Tabelas menu opens it.
  void RunPayItemList(std::vector<Step> steps) {
    // The steps are queued before RunListDialog, which returns only after the list dialog is
    // closed.
    std::shared_ptr<bool> done = Play(std::move(steps));
    // A step that never finds its window fails the test instead of leaving
    // the list open for ever.
    QObject guard;
    QTimer::singleShot(8000, &guard, [] {
      ADD_FAILURE() << "a step did not find its window";
      // Each dialog on top is closed with Esc; processEvents lets it close before
      // activeModalWidget is asked again.
      while (QWidget* modal = QApplication::activeModalWidget()) {
        QTest::keyClick(modal, Qt::Key_Escape);
        QCoreApplication::processEvents();
      }
    });
    Shell shell;
    shell.session().workFile = "F31R0.DAT";
    shell.session().dialogMode = kModeNew;
    RunListDialog(shell, "BOXOP5", "Rubricas");
    WaitUntil(done);
  }
};

// A column narrower than its heading is widened to show the heading whole.
TEST_F(ListTableTest, HeadingsAreNeverCut) {
  ui::Control c;
  c.kind = ui::ControlKind::List;
  // "Natureza" is given a width of 4, far narrower than its heading, which is the case the
  // widening must cover.
  c.columns = {{"Trabalhador", 11}, {"Natureza", 4}, {"Área de atuação", 56}};
  qt::TableList table(c, nullptr);
  for (int k = 0; k < table.columnCount(); ++k)
    EXPECT_GE(table.header()->sectionSize(k),
              QFontMetrics(table.header()->font()).horizontalAdvance(table.headerItem()->text(k)))
        << table.headerItem()->text(k).toStdString();
}

TEST_F(ListTableTest, LinesShowAsASortableTableOfTheirRecords) {
  QStringList headings;
  int columns = 0, rows = 0;
  QString firstCode, sortedFirst, sortedCode, openedCode;
  QStringList descriptions;
  RunPayItemList({
      InWindow("Rubricas",
               [&] {
                 QTreeWidget* table = Table();
                 ASSERT_NE(table, nullptr);
                 for (int i = 0; i < table->columnCount(); ++i)
                   headings << table->headerItem()->text(i);
                 columns = table->columnCount();
                 rows = table->topLevelItemCount();
                 firstCode = table->topLevelItem(0)->text(0);
                 QHeaderView* header = table->header();
                 // Clicking 5 pixels into section 1 sorts the table by "Descrição".
                 QTest::mouseClick(
                     header->viewport(), Qt::LeftButton, {},
                     QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
                 QTreeWidgetItem* first = table->topLevelItem(0);
                 sortedFirst = first->text(1);
                 sortedCode = first->text(0);
                 for (int i = 0; i < table->topLevelItemCount(); ++i)
                   descriptions << table->topLevelItem(i)->text(1);
                 const QPoint at = table->visualItemRect(first).center();
                 QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
                 // The first row after sorting is opened, and its code is compared with the code
                 // shown in "Cadastro de Rubrica".
                 QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
               }),
      InWindow("Cadastro de Rubrica",
               [&] {
                 openedCode = qobject_cast<QLineEdit*>(ControlWidget(100))->text();
                 Press(Qt::Key_Escape);
               }),
      InWindow("Rubricas", [] { Press(Qt::Key_Escape); }),
  });
  EXPECT_EQ(headings, (QStringList{"Código", "Descrição"}));
  EXPECT_EQ(columns, 2) << "the record number is not shown";
  EXPECT_EQ(rows, 118);
  EXPECT_EQ(firstCode, "001");
  ASSERT_EQ(descriptions.size(), 118);
  EXPECT_EQ(descriptions.first(), sortedFirst);
  for (int i = 1; i < descriptions.size(); ++i)
    EXPECT_LE(QString::localeAwareCompare(descriptions[i - 1], descriptions[i]), 0)
        << "sorted by the clicked heading at row " << i;
  // The sort must have moved row "001" away from the top, or the check that the opened record
  // matches its row would prove nothing.
  EXPECT_NE(sortedCode, "001");
  EXPECT_EQ(openedCode, sortedCode) << "the row opens its own record";
}

TEST_F(ListTableTest, AmountsSortByTheirValue) {
  ui::Control c;
  // Each line splits at the column widths: 6 characters of name, then 12 of value, as in "ANA   "
  // and "      900,00". The expected order -3, 12,50, 900, 1.518, 1.000.000 holds only if the
  // values are compared as numbers.
  c.style = ui::kSortable;
  c.columns = {{"Nome", 6}, {"Valor", 12}};
  qt::TableList table(c, nullptr);
  table.ShowLines({"ANA         900,00", "BIA       1.518,00", "CAIO         -3,00",
                   "DANI         12,50", "EVA     1.000.000"});
  table.sortItems(1, Qt::AscendingOrder);
  QStringList names;
  for (int i = 0; i < table.topLevelItemCount(); ++i) names << table.topLevelItem(i)->text(0);
  EXPECT_EQ(names, (QStringList{"CAIO", "DANI", "ANA", "BIA", "EVA"}));
}

TEST_F(ListTableTest, ListGrowsWithTheDialogAndEnterInReferenceSearches) {
  QSize grownBy, tableGrownBy;
  QPoint closeMovedBy, searchMovedBy;
  int before = 0, after = 0;
  bool stillOpen = false;
  RunPayItemList({
      InWindow("Rubricas",
               [&] {
                 QWidget* dialog = TopModal();
                 QRect table = Table()->geometry(), close = ControlWidget(2)->geometry(),
                       search = ControlWidget(300)->geometry();
                 // grownBy is measured against minimumSize, so the expected 120 x 80 holds only if
                 // the dialog opens at its minimum size.
                 dialog->resize(dialog->size() + QSize(120, 80));
                 grownBy = dialog->size() - dialog->minimumSize();
                 tableGrownBy = Table()->size() - table.size();
                 closeMovedBy = ControlWidget(2)->pos() - close.topLeft();
                 searchMovedBy = ControlWidget(300)->pos() - search.topLeft();
                 before = Table()->topLevelItemCount();
                 ControlWidget(100)->setFocus();
                 // Control 100 is taken as the "Referência" field. The second step still finding
                 // "Rubricas" shows that Enter ran a search instead of opening a record.
                 QTest::keyClicks(ControlWidget(100), "Sal");
                 Press(Qt::Key_Return);
               }),
      InWindow("Rubricas",
               [&] {
                 after = Table()->topLevelItemCount();
                 stillOpen = true;
                 Press(Qt::Key_Escape);
               }),
  });
  EXPECT_EQ(grownBy, QSize(120, 80));
  EXPECT_EQ(tableGrownBy, QSize(120, 80));
  EXPECT_EQ(closeMovedBy, QPoint(120, 80)) << "the buttons keep to the bottom right";
  EXPECT_EQ(searchMovedBy, QPoint(0, 0));
  EXPECT_TRUE(stillOpen) << "Enter searched instead of opening a record";
  // The search for "Sal" must narrow the rows without emptying them.
  EXPECT_LT(after, before);
  EXPECT_GT(after, 0);
}

}  // namespace
}  // namespace tv::test
