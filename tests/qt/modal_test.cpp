// Modal loops nest: a dialog opens another, which asks a question in a
// message box; each closes in turn. Message boxes carry the icon, the
// Portuguese buttons and the default button of their flags.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>
#include <set>

#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/main_window.h"
#include "platform/ui/message_box.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

const char kOuter[] = R"(DIALOG TQOUTER "Externo" 0 0 200 80
EDIT 100 "" 7 7 100 12
PUSHBUTTON 300 "&Abrir" 7 50 50 14
DEFPUSHBUTTON 1 "OK" 90 50 50 14
PUSHBUTTON 2 "Fechar" 145 50 50 14
END
)";
const char kInner[] = R"(DIALOG TQINNER "Interno" 0 0 150 60
PUSHBUTTON 300 "&Perguntar" 7 30 60 14
PUSHBUTTON 2 "Fechar" 90 30 50 14
END
)";

struct BoxSeen {
  std::string title, text, defaultButton;
  std::set<std::string> buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

BoxSeen SeeBox() {
  BoxSeen seen;
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return seen;
  seen.title = box->windowTitle().toStdString();
  seen.text = box->text().toStdString();
  seen.icon = box->icon();
  for (QAbstractButton* b : box->buttons()) seen.buttons.insert(b->text().toStdString());
  if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text().toStdString();
  return seen;
}

class ModalTest : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    AddTemplate(kOuter);
    AddTemplate(kInner);
  }
};

TEST_F(ModalTest, NestedDialogAndMessageBoxOpenAndClose) {
  int answer = 0;
  intptr_t inner = 0;
  std::string innerTitle, outerAgain;
  BoxSeen box;
  ui::DialogProc innerProc = [&](ui::Dialog& d, const ui::Event& e) {
    if (e.notify != ui::Notify::Clicked) return false;
    if (e.id == 300)
      answer = ui::MessageBox(&d, "Gravar as alterações?", "Cadastro",
                              ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2);
    if (e.id == ui::kIdCancel) d.End(ui::kIdCancel);
    return true;
  };
  ui::DialogProc outerProc = [&](ui::Dialog& d, const ui::Event& e) {
    if (e.notify != ui::Notify::Clicked) return false;
    if (e.id == 300) inner = ui::DialogBox("TQINNER", &d, innerProc);
    if (e.id == ui::kIdOk || e.id == ui::kIdCancel) d.End(e.id);
    return true;
  };
  std::shared_ptr<bool> done = Play({
      InWindow("Externo", [] { QTest::mouseClick(ControlWidget(300), Qt::LeftButton); }),
      InWindow("Interno",
               [&] {
                 innerTitle = TopModal()->windowTitle().toStdString();
                 QTest::mouseClick(ControlWidget(300), Qt::LeftButton);
               }),
      When<QMessageBox>([&] {
        box = SeeBox();
        Press(Qt::Key_Return);
      }),
      InWindow("Interno", [] { Press(Qt::Key_Escape); }),
      InWindow("Externo",
               [&] {
                 outerAgain = TopModal()->windowTitle().toStdString();
                 ControlWidget(100)->setFocus();
                 Press(Qt::Key_Return);
               }),
  });
  intptr_t outer = ui::DialogBox("TQOUTER", nullptr, outerProc);
  WaitUntil(done);
  EXPECT_EQ(innerTitle, "Interno");
  EXPECT_EQ(box.title, "Cadastro");
  EXPECT_EQ(box.text, "Gravar as alterações?");
  EXPECT_EQ(box.icon, QMessageBox::Question);
  EXPECT_EQ(box.buttons, (std::set<std::string>{"Sim", "Não"}));
  EXPECT_EQ(box.defaultButton, "Não");
  EXPECT_EQ(answer, ui::kAnswerNo) << "Enter takes the second button";
  EXPECT_EQ(inner, ui::kIdCancel);
  EXPECT_EQ(outerAgain, "Externo");
  EXPECT_EQ(outer, ui::kIdOk);
}

TEST_F(ModalTest, MessageBoxesShowTheirIconButtonsAndDefault) {
  struct Case {
    unsigned flags;
    QMessageBox::Icon icon;
    std::set<std::string> buttons;
    const char* defaultButton;
    int escapeAnswer;  // 0: Esc does not close the box
  };
  const Case cases[] = {
      {ui::kMbOk | ui::kIconError, QMessageBox::Critical, {"OK"}, "OK", ui::kAnswerOk},
      {ui::kMbOkCancel | ui::kIconWarning | ui::kDefButton2,
       QMessageBox::Warning,
       {"OK", "Cancelar"},
       "Cancelar",
       ui::kAnswerCancel},
      {ui::kMbYesNoCancel | ui::kIconQuestion | ui::kDefButton3,
       QMessageBox::Question,
       {"Sim", "Não", "Cancelar"},
       "Cancelar",
       ui::kAnswerCancel},
      {ui::kMbYesNo | ui::kIconInformation, QMessageBox::Information, {"Sim", "Não"}, "Sim", 0},
      {ui::kMbRetryCancel | ui::kIconError,
       QMessageBox::Critical,
       {"Repetir", "Cancelar"},
       "Repetir",
       ui::kAnswerCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultButton);
    BoxSeen seen;
    std::shared_ptr<bool> done = Play({When<QMessageBox>([&] {
      seen = SeeBox();
      Press(Qt::Key_Return);
    })});
    int answer = ui::MessageBox(nullptr, "Texto", "Legenda", c.flags);
    WaitUntil(done);
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.defaultButton, c.defaultButton);
    ui::MessageBoxRequest request;
    request.flags = c.flags;
    EXPECT_EQ(answer, request.DefaultAnswer());
    if (!c.escapeAnswer) continue;
    done = Play({When<QMessageBox>([] { Press(Qt::Key_Escape); })});
    EXPECT_EQ(ui::MessageBox(nullptr, "Texto", "Legenda", c.flags), c.escapeAnswer);
    WaitUntil(done);
  }
}

// Placement 0 puts the dialog at the top left of the main window's client
// area, placement 1 in the middle of the screen.
TEST_F(ModalTest, DialogsArePlacedOverTheClientAreaOrCentred) {
  ui::MainWindow main;
  main.menu = {ui::MenuItem{"&Sair", 999, {}}};
  ui::SetMainWindow(&main);
  Backend().ShowMainWindow(main);
  QPoint clientArea, atZero, atOne, screenCentre;
  std::shared_ptr<bool> done = Play({
      InWindow("Interno",
               [&] {
                 atZero = TopModal()->frameGeometry().topLeft();
                 auto* frame = qobject_cast<QMainWindow*>(TopModal()->parentWidget());
                 clientArea =
                     frame->mapToGlobal(QPoint(0, frame->menuBar()->geometry().bottom() + 1));
                 ui::PlaceDialog(*ui::TopDialog(), 1);
               }),
      [&] {
        atOne = TopModal()->frameGeometry().center();
        screenCentre = TopModal()->screen()->availableGeometry().center();
        Press(Qt::Key_Escape);
      },
  });
  ui::DialogBox("TQINNER", nullptr, [](ui::Dialog& d, const ui::Event& e) {
    if (e.id == ui::kIdCancel) d.End(ui::kIdCancel);
    return true;
  });
  WaitUntil(done);
  EXPECT_GT(clientArea.y(), 0) << "below the menu bar";
  EXPECT_EQ(atZero, clientArea);
  EXPECT_LE(std::abs(atOne.x() - screenCentre.x()), 1);
  EXPECT_LE(std::abs(atOne.y() - screenCentre.y()), 1);
}

TEST_F(ModalTest, PictureOfAnOpenDialogIsSaved) {
  std::string path = TempPath("dialog.png");
  bool saved = false;
  QSize size;
  std::shared_ptr<bool> done = Play({InWindow("Interno", [&] {
    saved = Backend().SavePicture(*ui::TopDialog(), path);
    size = TopModal()->size();
    Press(Qt::Key_Escape);
  })});
  ui::DialogBox("TQINNER", nullptr, [](ui::Dialog& d, const ui::Event& e) {
    if (e.id == ui::kIdCancel) d.End(ui::kIdCancel);
    return true;
  });
  WaitUntil(done);
  ASSERT_TRUE(saved);
  EXPECT_EQ(QImage(QString::fromStdString(path)).size(), size);
}

}  // namespace
}  // namespace tv::test
