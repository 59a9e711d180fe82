// Controls as the operator meets them: one font family, Portuguese standard
// dialogs, combos that show whole options, read-only values that can be
// read and copied, arrow keys that step a competence, the login's first
// focus, and the manual without a viewer.
#include <sys/stat.h>
#include <sys/wait.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFontInfo>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "admin/login_dialog.h"
#include "payroll/legal_table_dialog.h"
#include "platform/qt/dialog_window.h"
#include "resources/resources.h"
#include "shell/help.h"
#include "platform/ui/controls.h"
#include "store/session.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

class ControlsTest : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    resources::RegisterDialogs();
  }
};

TEST_F(ControlsTest, MenusMessageBoxesAndDialogsShareOneFontFamily) {
  ui::Dialog& d = MakeDialog("DIALOG TQFONT \"x\" 0 0 100 40\nLTEXT -1 \"Texto\" 5 5 60 8\nEND\n");
  qt::DialogWindow w(d, nullptr, {});
  const QString family = QFontInfo(w.font()).family();
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), family);
  EXPECT_EQ(QFontInfo(QApplication::font("QMenu")).family(), family);
  EXPECT_EQ(QFontInfo(QApplication::font("QMessageBox")).family(), family);
}

TEST_F(ControlsTest, StandardDialogsAndEditMenusSpeakPortuguese) {
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Desfazer");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Procurar em:");
  EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"), "Selecionar cor");
  // the file dialog's kinds of entry, which Qt's catalogues lack, and its
  // dates, written in the system's locale
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Pasta");
  EXPECT_EQ(QLocale::system().toString(QDate(2026, 12, 13), QLocale::ShortFormat), "13/12/2026");
}

// A narrow combo of long options: the drop-down takes the width of the
// longest, cuts none of them, and the closed box shows the code and the
// start of the chosen text.
TEST_F(ControlsTest, CombosShowWholeOptionsAndTheStartOfTheChosenOne) {
  ui::Dialog& d = MakeDialog("DIALOG TQCOMBO \"x\" 0 0 120 60\nCOMBO 100 \"\" 5 5 40 60\nEND\n");
  const std::string longest =
      "02 - Rescisão sem justa causa, por iniciativa do empregador, inclusive rescisão antecipada";
  ui::AddItem(d, 100, "01 - Rescisão com justa causa, por iniciativa do empregador");
  ui::AddItem(d, 100, longest);
  qt::DialogWindow w(d, nullptr, {});
  ui::SetCurrentItem(d, 100, 1);
  w.Mirror();
  auto* combo = qobject_cast<QComboBox*>(w.ControlWidget(100));
  ASSERT_NE(combo, nullptr);
  const int needed = combo->view()->fontMetrics().horizontalAdvance(QString::fromStdString(longest));
  EXPECT_GE(combo->view()->minimumWidth(), needed);
  EXPECT_EQ(combo->view()->textElideMode(), Qt::ElideNone);
  EXPECT_EQ(combo->currentText().toStdString(), longest);
  EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << "the box shows the code, not the end";
}

TEST_F(ControlsTest, DisabledValueIsReadOnlyReadableAndSelectable) {
  ui::Dialog& d =
      MakeDialog("DIALOG TQREAD \"x\" 0 0 100 40\nEDIT 100 \"1.412,00\" 5 5 60 12 DISABLED\nEND\n");
  qt::DialogWindow w(d, nullptr, {});
  auto* edit = qobject_cast<QLineEdit*>(w.ControlWidget(100));
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isEnabled()) << "not greyed out";
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus) << "out of the Tab order";
  edit->selectAll();
  EXPECT_EQ(edit->selectedText(), "1.412,00");
}

TEST_F(ControlsTest, ArrowKeysInACompetenceStepTheMonth) {
  WorkInTempFolder();
  Session s;
  s.dialogMode = 602;
  s.workingDate = Date{31, 12, 2024};
  std::vector<std::string> seen;
  auto competence = [&] {
    seen.push_back(qobject_cast<QLineEdit*>(ControlWidget(102))->text().toStdString());
  };
  std::shared_ptr<bool> done = Play({
      InWindow("Salário Mínimo",
               [&] {
                 ControlWidget(102)->setFocus();
                 competence();
                 Press(Qt::Key_Up);
               }),
      [&] {
        competence();
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
      },
      [&] {
        competence();
        Press(Qt::Key_Escape);
      },
  });
  RunLegalTableDialog(nullptr, s);
  WaitUntil(done);
  EXPECT_EQ(seen, (std::vector<std::string>{"12/2024", "01/2025", "11/2024"}));
}

TEST_F(ControlsTest, LoginStartsOnThePasswordOfThePreselectedUser) {
  WorkInTempFolder();
  bool onPassword = false;
  std::shared_ptr<bool> done = Play({
      InWindow("Permissão",
               [&] {
                 onPassword = Focused() == ControlWidget(121);
                 Press(Qt::Key_Escape);
               }),
  });
  RunLogin(nullptr);
  WaitUntil(done);
  EXPECT_TRUE(onPassword);
}

// F1 on a desktop without a viewer for the manual: xdg-open finds no
// handler, the program shows the manual in a window of its own at the
// section asked for, and no child process is left behind.
TEST_F(ControlsTest, ManualWithoutAViewerOpensInsideTheProgram) {
  const std::string fake = TempPath("xdg-open");
  std::ofstream(fake) << "#!/bin/sh\nexit 3\n";
  chmod(fake.c_str(), 0755);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (TempPath("") + ":" + path).c_str(), 1);
  QString source, shown;
  bool scrolled = false;
  std::shared_ptr<bool> done = Play({
      Step([] { return TopModal() && TopModal()->objectName() == "tvManual"; },
           [&] {
             auto* browser = TopModal()->findChild<QTextBrowser*>();
             source = browser->source().toLocalFile();
             shown = browser->toPlainText();
             scrolled = browser->verticalScrollBar()->value() > 0;
             Press(Qt::Key_Escape);
           }),
  });
  OpenHelp(nullptr, "copia");
  WaitUntil(done);
  setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(source.endsWith("/Tv0.html")) << source.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Cópia de segurança")));
  EXPECT_TRUE(scrolled) << "opened at the section, not at the top";
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD) << "a child process was left unreaped";
}

}  // namespace
}  // namespace tv::test
