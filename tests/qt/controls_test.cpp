// Controls as the operator meets them: one font family, Portuguese standard
// dialogs, read-only values that can be read and copied, arrow keys that
// step a competence, the login's first focus, and the manual without a
// viewer.
#include <sys/stat.h>
#include <sys/wait.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest/QTest>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "admin/login_dialog.h"
#include "payroll/legal_table_dialog.h"
#include "platform/qt/dialog_window.h"
#include "resources/resources.h"
#include "shell/help.h"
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
// handler, the program says so, and no child process is left behind.
TEST_F(ControlsTest, ManualWithoutAViewerIsReportedAndTheChildReaped) {
  const std::string fake = TempPath("xdg-open");
  std::ofstream(fake) << "#!/bin/sh\nexit 3\n";
  chmod(fake.c_str(), 0755);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (TempPath("") + ":" + path).c_str(), 1);
  std::string text;
  std::shared_ptr<bool> done = Play({
      When<QMessageBox>([&] {
        text = qobject_cast<QMessageBox*>(TopModal())->text().toStdString();
        Press(Qt::Key_Return);
      }),
  });
  OpenHelp(nullptr);
  WaitUntil(done);
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(text, "Erro ao abrir a ajuda.");
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD) << "a child process was left unreaped";
}

}  // namespace
}  // namespace tv::test
