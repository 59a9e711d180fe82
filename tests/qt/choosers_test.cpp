// The choices asked of the operator: files and folders with the given
// filters and title, fonts within the allowed sizes, printers.
#include "platform/qt/choosers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QtTest/QTest>

#include "platform/ui/requests.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

// Checks the operator-facing choosers in platform/qt against live Qt dialogs. Each test queues
// steps with Play that run against the top modal dialog once it opens: they read its state, change
// it and accept it, or reject it. Then the test calls the blocking chooser and waits with
// WaitUntil until every step has run. A rejected file or folder dialog yields no path. A font
// outside the request's point range brings up a warning and keeps the font dialog open until an
// allowed size is accepted. The printer choice is an input dialog whose combo lists the printers.
class ChoosersTest : public QtTest {};

// Each pattern is listed again in upper case inside a second pair of parentheses, while "*.*"
// becomes "*". The label is kept as given.
TEST_F(ChoosersTest, FilterTextsKeepTheirLabelsAndMatchOnLinux) {
  struct Case {
    ui::FileFilter filter;
    const char* text;
  };
  const Case cases[] = {
      {{"Arquivos Zip (*.zip)", {"*.zip"}}, "Arquivos Zip (*.zip) (*.zip *.ZIP)"},
      {{"Imagens (*.jpg;*.gif)", {"*.jpg", "*.gif"}},
       "Imagens (*.jpg;*.gif) (*.jpg *.JPG *.gif *.GIF)"},
      {{"Todos os arquivos (*.*)", {"*.*"}}, "Todos os arquivos (*.*) (*)"},
  };
  for (const Case& c : cases) EXPECT_EQ(qt::FilterText(c.filter).toStdString(), c.text);
}

// What the operator sees; the answer of a cancelled choice is no path.
TEST_F(ChoosersTest, FileAndFolderChoicesShowTheirTitleFiltersAndFolder) {
  // TempPath("") ends in "/", but absolutePath() has no trailing slash, so the slash is removed
  // before the two are compared.
  std::string folder = TempPath("");
  folder.pop_back();  // no trailing "/"
  struct Seen {
    std::string title, directory;
    QStringList filters;
    bool folderMode = false;
  };
  // Records what the dialog shows and then rejects it, so the chooser returns no value.
  auto see = [](Seen& seen) {
    return When<QFileDialog>([&seen] {
      auto* dialog = qobject_cast<QFileDialog*>(TopModal());
      ASSERT_NE(dialog, nullptr);
      seen = {dialog->windowTitle().toStdString(), dialog->directory().absolutePath().toStdString(),
              dialog->nameFilters(), dialog->fileMode() == QFileDialog::Directory};
      dialog->reject();
    });
  };
  Seen file, dir;
  std::shared_ptr<bool> done = Play({see(file)});
  ui::PathRequest zip{
      nullptr, "Restaurar cópia", folder, {{"Arquivos Zip (*.zip)", {"*.zip"}}}, false, false};
  EXPECT_FALSE(ui::ChoosePath(zip).has_value());
  WaitUntil(done);
  EXPECT_EQ(file.title, "Restaurar cópia");
  EXPECT_EQ(file.directory, folder);
  EXPECT_EQ(file.filters, QStringList{"Arquivos Zip (*.zip) (*.zip *.ZIP)"});
  EXPECT_FALSE(file.folderMode);

  done = Play({see(dir)});
  // The fifth field asks for a folder, which the dialog shows as Directory mode.
  ui::PathRequest pick{nullptr, "Selecione uma pasta", folder, {{"Pasta", {}}}, true, false};
  EXPECT_FALSE(ui::ChoosePath(pick).has_value());
  WaitUntil(done);
  EXPECT_EQ(dir.title, "Selecione uma pasta");
  EXPECT_TRUE(dir.folderMode);
}

// 30 points is above maxPoints = 20, so accepting brings up a warning that is confirmed with
// Return. The dialog is then still open and 12 points is accepted, which is inside 8..20.
TEST_F(ChoosersTest, FontOutsideTheAllowedSizesIsRefused) {
  bool refused = false;
  std::shared_ptr<bool> done = Play({
      When<QFontDialog>([] {
        auto* dialog = qobject_cast<QFontDialog*>(TopModal());
        ASSERT_NE(dialog, nullptr);
        QFont big = dialog->currentFont();
        big.setPointSize(30);
        dialog->setCurrentFont(big);
        dialog->accept();  // opens the warning and stays open
      }),
      When<QMessageBox>([&] {
        refused = true;
        Press(Qt::Key_Return);
      }),
      When<QFontDialog>([] {
        auto* dialog = qobject_cast<QFontDialog*>(TopModal());
        ASSERT_NE(dialog, nullptr);
        QFont fine = dialog->currentFont();
        fine.setPointSize(12);
        dialog->setCurrentFont(fine);
        dialog->accept();
      }),
  });
  ui::FontRequest request;
  request.initial.face = "Arial";
  request.initial.points = 10;
  request.minPoints = 8;
  request.maxPoints = 20;
  std::optional<ui::FontChoice> font = ui::ChooseFont(request);
  WaitUntil(done);
  EXPECT_TRUE(refused);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->points, 12);
}

// Every family in the dialog's first list must be fixed pitch. The dialog opens on whatever family
// Qt resolves for "Courier New", yet the choice returns the stored name, with 9 points inside
// 8..11.
TEST_F(ChoosersTest, FixedPitchChoiceOpensOnTheStoredFontAndOffersOnlyFixedPitch) {
  QString opened;
  QStringList proportional;
  std::shared_ptr<bool> done = Play({
      When<QFontDialog>([&] {
        auto* dialog = qobject_cast<QFontDialog*>(TopModal());
        opened = dialog->currentFont().family();
        // The first list of the dialog holds the families offered.
        QAbstractItemModel* families = dialog->findChildren<QListView*>().at(0)->model();
        for (int i = 0; i < families->rowCount(); ++i) {
          QString family = families->index(i, 0).data().toString();
          if (!QFontDatabase::isFixedPitch(family)) proportional << family;
        }
        dialog->setCurrentFont(QFont(opened, 9));
        dialog->accept();
      }),
  });
  ui::FontRequest request;
  request.initial.face = "Courier New";
  request.initial.points = 10;
  request.minPoints = 8;
  request.maxPoints = 11;
  request.fixedPitchOnly = true;
  std::optional<ui::FontChoice> chosen = ui::ChooseFont(request);
  WaitUntil(done);
  EXPECT_EQ(opened, QFontInfo(QFont("Courier New")).family());
  EXPECT_TRUE(proportional.isEmpty()) << proportional.join(", ").toStdString();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->face, "Courier New") << "the stored face keeps its name";
  EXPECT_EQ(chosen->points, 9);
}

// The printer list must include "PDF", and picking it is returned as the chosen printer.
TEST_F(ChoosersTest, PrinterChoiceOffersThePdfPrinter) {
  QStringList offered;
  std::shared_ptr<bool> done = Play({When<QInputDialog>([&] {
    auto* dialog = qobject_cast<QInputDialog*>(TopModal());
    ASSERT_NE(dialog, nullptr);
    offered = dialog->comboBoxItems();
    dialog->setTextValue("PDF");
    dialog->accept();
  })});
  std::optional<std::string> printer = ui::ChoosePrinter(ui::PrinterRequest{});
  WaitUntil(done);
  EXPECT_TRUE(offered.contains("PDF"));
  EXPECT_EQ(printer.value_or(""), "PDF");
}

}  // namespace
}  // namespace tv::test
