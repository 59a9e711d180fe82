// Model and widgets stay equal in both directions: what the operator does
// updates the model and then notifies the dialog procedure; what the
// procedure changes shows in the widgets.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest/QTest>

#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/utf8.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

// One control of each kind the tests drive, titled "Teste" so that Run can find the window. Edit
// 100 takes at most 5 characters, so typing "joaozinho" keeps "joaoz". Edit 110 also takes 5,
// counting "\r\n" as two. Edit 107 and up-down 307 form a buddy pair. Edit 108 starts disabled and
// edit 109 starts hidden.
const char kTemplate[] = R"(DIALOG TQMIRROR "Teste" 0 0 240 160
FONT 8 "MS Shell Dlg"
LTEXT -1 "&Nome:" 7 9 40 8
EDIT 100 "" 50 7 100 12 LIMIT=5
EDIT 101 "" 50 23 100 12
COMBO 102 "" 50 39 80 60 DROPLIST
COMBO 103 "" 140 39 80 60
CHECKBOX 104 "&Ativo" 50 55 60 10
RADIO 105 "&Mensal" 50 68 50 10 GROUP
RADIO 106 "&Semanal" 105 68 50 10
LISTBOX 400 "" 7 82 150 40 MULTISEL
EDIT 107 "" 170 82 20 12 NUMBER
UPDOWN 307 "" 190 82 10 12 BUDDY
EDIT 108 "" 170 100 40 12 DISABLED
EDIT 109 "" 170 114 40 12 HIDDEN
EDIT 110 "" 7 125 110 12 MULTILINE LIMIT=5
DEFPUSHBUTTON 1 "&Gravar" 130 140 50 14
PUSHBUTTON 2 "&Fechar" 185 140 50 14
END
)";

// Names used in the events_ log, such as "104:Clicked"; any notification not listed here logs as
// "None".
const char* NotifyName(ui::Notify n) {
  switch (n) {
    case ui::Notify::Clicked:
      return "Clicked";
    case ui::Notify::DoubleClicked:
      return "DoubleClicked";
    case ui::Notify::SelChange:
      return "SelChange";
    case ui::Notify::Changed:
      return "Changed";
    case ui::Notify::SetFocus:
      return "SetFocus";
    case ui::Notify::LostFocus:
      return "LostFocus";
    case ui::Notify::Scrolled:
      return "Scrolled";
    default:
      return "None";
  }
}

// Each test registers kTemplate and opens it through Run with Proc as its procedure. It then
// checks values its steps captured while the dialog was open, and the events_ log that Proc keeps.
class DialogMirrorTest : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    AddTemplate(kTemplate);
  }

  // Opens the dialog, plays the steps in it and returns the dialog's result.
  // A last step ends the dialog if the steps left it open.
  intptr_t Run(std::vector<std::function<void()>> acts) {
    // Only the first act waits, through InWindow, for the window titled "Teste"; the later acts
    // follow it as plain steps in order.
    std::vector<Step> steps;
    for (auto& act : acts) steps.push_back(steps.empty() ? InWindow("Teste", act) : Step(act));
    // The closing step ends the dialog with -1, so a result of -1 means none of the acts ended it,
    // which the multi-line test relies on.
    steps.push_back(Step([] {
      if (ui::Dialog* d = ui::TopDialog()) d->End(-1);
    }));
    // The steps are handed to Play before DialogBox, which returns only once the dialog has ended.
    // WaitUntil then waits for the played steps to finish.
    std::shared_ptr<bool> done = Play(std::move(steps));
    intptr_t result = ui::DialogBox(
        "TQMIRROR", nullptr, [this](ui::Dialog& d, const ui::Event& e) { return Proc(d, e); });
    WaitUntil(done);
    return result;
  }

  // On Init it fills 102, 103 and 400 with the same three names, checks radio 105 and sets the
  // up-down range to 0..12. Every other event is logged and answered the way a dialog procedure
  // would answer it.
  bool Proc(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      for (const char* name : {"JOAO", "JOSE", "MARIA"}) {
        ui::AddItem(d, 102, name);
        ui::AddItem(d, 103, name);
        ui::AddItem(d, 400, name);
      }
      ui::SetChecked(d, 105, true);
      ui::SetRange(d, 307, 0, 12);
      return true;
    }
    if (e.message == ui::Message::Close) {
      events_.push_back("Close");
      // No End is called here; the close-button case still expects kIdCancel from Run after this
      // returns false.
      return false;
    }
    // A Changed event finds the new text already in the model.
    if (e.notify != ui::Notify::SetFocus)
      events_.push_back(std::to_string(e.id) + ":" + NotifyName(e.notify) +
                        (e.notify == ui::Notify::Changed ? "=" + ui::GetText(d, e.id) : ""));
    // Leaving 100 upper-cases its model text, which the typing test then reads back from the
    // widget as "JOAOZ".
    if (e.id == 100 && e.notify == ui::Notify::LostFocus)
      ui::SetText(d, 100, ui::Utf8Upper(ui::GetText(d, 100)));
    // Leaving the typed combo 103 chooses an item from its text; the combo test expects "jo" to
    // land on JOAO, item 0.
    if (e.id == 103 && e.notify == ui::Notify::LostFocus) ui::ChooseByTyping(d, 103, 0);
    // Ticking 104 enables 108, so a single click on 104 leaves 108 accepting typing again.
    if (e.id == 104 && e.notify == ui::Notify::Clicked) ui::Enable(d, 108, ui::IsChecked(d, 104));
    // OK and Cancel end the dialog with their own ids, which becomes Run's result in the key
    // cases.
    if ((e.id == ui::kIdOk || e.id == ui::kIdCancel) && e.notify == ui::Notify::Clicked)
      d.End(e.id);
    return true;
  }

  bool Has(const std::string& event) const {
    return std::find(events_.begin(), events_.end(), event) != events_.end();
  }

  // Entries are "id:Notify" with "=text" added for Changed, or "Close". Tests clear it themselves
  // when they run the dialog more than once.
  std::vector<std::string> events_;
};

TEST_F(DialogMirrorTest, TypingUpdatesTheModelAndLeavingNormalises) {
  std::string typed, afterTab;
  bool focusMoved = false;
  Run({
      [] { QTest::keyClicks(Focused(), "joaozinho"); },
      [&] {
        // Read from the model before Tab, so it shows the text limit before the upper-casing on
        // LostFocus.
        typed = ui::GetText(*ui::TopDialog(), 100);
        Press(Qt::Key_Tab);
      },
      [&] {
        afterTab = qobject_cast<QLineEdit*>(ControlWidget(100))->text().toStdString();
        ui::TopDialog()->SetFocus(400);  // the dialog's code moves the focus
      },
      [&] { focusMoved = Focused() == ControlWidget(400); },
  });
  EXPECT_EQ(typed, "joaoz") << "the text limit holds";
  EXPECT_EQ(afterTab, "JOAOZ");
  EXPECT_TRUE(Has("100:Changed=j"));
  EXPECT_TRUE(Has("100:Changed=joaoz"));
  EXPECT_TRUE(Has("100:LostFocus"));
  EXPECT_TRUE(Has("101:LostFocus")) << "SetFocus by code takes the focus from 101";
  EXPECT_TRUE(focusMoved);
}

// A multi-line edit keeps "\r\n" in the model, and its text limit counts
// both characters; Enter there starts a line instead of pressing OK.
TEST_F(DialogMirrorTest, MultiLineEditKeepsWindowsLineEndsWithinItsLimit) {
  std::string model, shown;
  intptr_t result = Run({
      [] {
        // Typed straight into the edit: a window not yet active on a busy
        // machine may still have its focus elsewhere.
        ControlWidget(110)->setFocus();
        QTest::keyClicks(ControlWidget(110), "ab");
        // Return goes to the edit itself. The -1 result checked below shows it started a new line
        // instead of pressing the default button.
        QTest::keyClick(ControlWidget(110), Qt::Key_Return);
        QTest::keyClicks(ControlWidget(110), "cd");
      },
      [&] {
        model = ui::GetText(*ui::TopDialog(), 110);
        shown = qobject_cast<QPlainTextEdit*>(ControlWidget(110))->toPlainText().toStdString();
      },
  });
  EXPECT_EQ(result, -1) << "Enter did not end the dialog";
  // "ab" plus "\r\n" use four of the five allowed characters, leaving room for only "c".
  EXPECT_EQ(model, "ab\r\nc");
  EXPECT_EQ(shown, "ab\nc");
}

TEST_F(DialogMirrorTest, ChecksRadiosListsAndUpDownWriteTheModel) {
  bool radio105, radio106, check104, enabled108, hidden109, buddy;
  std::vector<char> chosen;
  Run({
      [&] {
        // Read before any click, so it reflects the HIDDEN style given in the template.
        hidden109 = ControlWidget(109)->isHidden();
        QTest::mouseClick(ControlWidget(104), Qt::LeftButton);
        QTest::mouseClick(ControlWidget(106), Qt::LeftButton);
      },
      [&] {
        auto* list = qobject_cast<QListWidget*>(ControlWidget(400));
        QPoint second = list->visualItemRect(list->item(1)).center();
        // Click row 1, double-click it, click row 0 to replace the selection, then Ctrl-click row
        // 2 to add it. The chosen flags should end as {1, 0, 1}.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(2)).center());
        // The first tool button found inside the up-down is taken as its up arrow. Two clicks move
        // the position from 0 to 2, and the buddy edit should show "2".
        QToolButton* up = ControlWidget(307)->findChildren<QToolButton*>().at(0);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
      },
      [&] {
        ui::Dialog& d = *ui::TopDialog();
        // With ||, radio 105 counts as still checked if either the widget or the model still says
        // so.
        radio105 =
            qobject_cast<QRadioButton*>(ControlWidget(105))->isChecked() || ui::IsChecked(d, 105);
        radio106 =
            qobject_cast<QRadioButton*>(ControlWidget(106))->isChecked() && ui::IsChecked(d, 106);
        check104 = ui::IsChecked(d, 104);
        enabled108 = !qobject_cast<QLineEdit*>(ControlWidget(108))->isReadOnly();
        chosen = d.Find(400)->chosen;
        buddy = ui::GetText(d, 107) == "2" && ui::GetPosition(d, 307) == 2 &&
                qobject_cast<QLineEdit*>(ControlWidget(107))->text() == "2";
      },
  });
  EXPECT_TRUE(hidden109);
  EXPECT_TRUE(check104);
  EXPECT_TRUE(enabled108) << "the procedure enabled 108 and the widget takes typing again";
  EXPECT_FALSE(radio105) << "the group is exclusive";
  EXPECT_TRUE(radio106);
  EXPECT_EQ(chosen, (std::vector<char>{1, 0, 1}));
  EXPECT_TRUE(buddy);
  EXPECT_TRUE(Has("104:Clicked") && Has("106:Clicked") && Has("400:SelChange"));
  EXPECT_TRUE(Has("400:DoubleClicked"));
  EXPECT_TRUE(Has("107:Changed=1") && Has("107:Changed=2") && Has("307:Scrolled"));
}

TEST_F(DialogMirrorTest, CombosAreChosenByTyping) {
  int dropList = -2, typedCombo = -2;
  std::string shown;
  Run({
      [] {
        ControlWidget(102)->setFocus();
        // On the drop-list combo the typed letters only choose an item; "jos" should choose JOSE,
        // item 1.
        QTest::keyClicks(ControlWidget(102), "jos");
      },
      [] {
        ControlWidget(103)->setFocus();
        // Focused() is used so the keys reach whichever child of the editable combo took the
        // focus.
        QTest::keyClicks(Focused(), "jo");
      },
      [] { Press(Qt::Key_Tab); },
      [&] {
        dropList = ui::CurrentItem(*ui::TopDialog(), 102);
        typedCombo = ui::CurrentItem(*ui::TopDialog(), 103);
        shown = qobject_cast<QComboBox*>(ControlWidget(103))->currentText().toStdString();
      },
  });
  EXPECT_EQ(dropList, 1) << "typing jos chooses JOSE";
  EXPECT_TRUE(Has("102:SelChange"));
  EXPECT_EQ(typedCombo, 0) << "jo chooses JOAO, the first item that begins with it";
  EXPECT_EQ(shown, "JOAO");
}

TEST_F(DialogMirrorTest, KeysAndTheTitleBarEndTheDialog) {
  struct Case {
    const char* what;
    std::function<void()> act;
    intptr_t result;
  };
  const Case cases[] = {
      {"Enter presses the default button", [] { Press(Qt::Key_Return); }, ui::kIdOk},
      {"Esc cancels", [] { Press(Qt::Key_Escape); }, ui::kIdCancel},
      {"Enter on a focused button presses it",
       [] {
         ControlWidget(2)->setFocus();
         Press(Qt::Key_Return);
       },
       ui::kIdCancel},
      {"the close button sends Close", [] { TopModal()->close(); }, ui::kIdCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is cleared for each case, so Has("Close") after the loop sees only the last case,
    // the close button.
    events_.clear();
    EXPECT_EQ(Run({c.act}), c.result) << c.what;
  }
  EXPECT_TRUE(Has("Close"));
}

}  // namespace
}  // namespace tv::test
