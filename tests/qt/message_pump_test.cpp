// The message pump of long loops in real windows: paints go on while keys
// typed during a non-interruptible loop are lost; an interruptible loop
// lets input through and stops at Esc with "Interrompido.".
#include "platform/ui/message_pump.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/main_window.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

const char kTemplate[] = R"(DIALOG TQPUMP "Gerar" 0 0 150 50
EDIT 100 "" 7 7 100 12
PUSHBUTTON 2 "Fechar" 90 30 50 14
END
)";

class MessagePumpTest : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    AddTemplate(kTemplate);
    main_.onPaint = [this](ui::Canvas&) { ++paints_; };
    ui::SetMainWindow(&main_);
    Backend().ShowMainWindow(main_);
  }
  // A key typed by the operator: queued, not yet delivered.
  static void Type(int key, const QString& text) {
    QWidget* target = Focused();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
  }

  // Opens the dialog and plays the steps in it, each after the loop of the
  // step before returned; the last one closes the dialog.
  void InDialog(std::vector<Step> steps) {
    steps.push_back(Step([] { Press(Qt::Key_Escape); }));
    for (Step& s : steps)
      if (!s.ready)
        s.ready = [this] {
          return !pumping_ && TopModal() && TopModal()->windowTitle() == "Gerar";
        };
    std::shared_ptr<bool> done = Play(std::move(steps));
    ui::DialogBox("TQPUMP", nullptr, [](ui::Dialog& d, const ui::Event& e) {
      if (e.id == ui::kIdCancel && e.notify == ui::Notify::Clicked) d.End(ui::kIdCancel);
      return true;
    });
    WaitUntil(done);
  }

  // A long loop is running in a step: later steps wait for its end.
  bool PeekMessage2(bool interruptible) {
    pumping_ = true;
    bool interrupted = ui::PeekMessage2(ui::TopDialog(), interruptible);
    pumping_ = false;
    return interrupted;
  }

  ui::MainWindow main_;
  int paints_ = 0;
  bool pumping_ = false;
};

TEST_F(MessagePumpTest, NonInterruptibleLoopPaintsAndLosesKeys) {
  bool interrupted = true, waitCursor = false, arrowAgain = false;
  int paintsBefore = 0;
  std::string text = "?";
  InDialog({
      [&] {
        paintsBefore = paints_;
        main_.Invalidate();
        Type(Qt::Key_A, "a");
        Type(Qt::Key_Escape, "");
        interrupted = PeekMessage2(false);
        waitCursor = QApplication::overrideCursor() &&
                     QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      },
      [&] {
        text = ui::GetText(*ui::TopDialog(), 100);
        arrowAgain =
            !QApplication::overrideCursor() && Backend().CurrentCursor() == ui::Cursor::Arrow;
      },
  });
  EXPECT_FALSE(interrupted);
  EXPECT_GT(paints_, paintsBefore) << "the main window was painted during the loop";
  EXPECT_TRUE(waitCursor);
  EXPECT_TRUE(arrowAgain) << "the arrow is back once the loop is over";
  EXPECT_EQ(text, "") << "the key typed during the loop is lost";
}

TEST_F(MessagePumpTest, InterruptibleLoopDeliversKeysAndStopsAtEsc) {
  bool first = true, second = false;
  std::string text, box, caption;
  InDialog({
      [&] {
        Type(Qt::Key_X, "x");
        first = PeekMessage2(true);
        text = ui::GetText(*ui::TopDialog(), 100);
        Type(Qt::Key_Escape, "");
        second = PeekMessage2(true);  // shows "Interrompido."
      },
      Step([this] { return pumping_ && qobject_cast<QMessageBox*>(TopModal()); },
           [&] {
             box = qobject_cast<QMessageBox*>(TopModal())->text().toStdString();
             caption = TopModal()->windowTitle().toStdString();
             Press(Qt::Key_Return);
           }),
  });
  EXPECT_FALSE(first);
  EXPECT_EQ(text, "x");
  EXPECT_TRUE(second);
  EXPECT_EQ(box, "Interrompido.");
  EXPECT_EQ(caption, "PeekMessage2");
}

}  // namespace
}  // namespace tv::test
