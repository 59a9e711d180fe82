// The dialog model driven the way the program and the scripts drive it.
#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "tests/support/headless_fixture.h"

namespace tv::ui {
namespace {

const char* kOuter = R"(
DIALOG OUTER "Externo" 0 0 200 100
EDIT 100 "" 10 10 80 12 LIMIT=5
PUSHBUTTON 300 "&Abrir" 10 30 50 14
DEFPUSHBUTTON 1 "OK" 70 30 50 14
PUSHBUTTON 2 "Cancelar" 130 30 50 14
END
)";

const char* kInner = R"(
DIALOG INNER "Interno" 0 0 120 60
EDIT 100 "" 10 10 80 12
DEFPUSHBUTTON 1 "OK" 10 30 50 14
END
)";

class DialogModelTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    AddTemplate(kOuter);
    AddTemplate(kInner);
  }
};

TEST_F(DialogModelTest, NestedModalDialogsTakeTheirOwnScriptLines) {
  std::string innerText;
  int innerResult = 0;
  DialogProc inner = [&](Dialog& d, const Event& e) {
    if (e.message == Message::Command && e.id == kIdOk) {
      innerText = GetText(d, 100);
      d.End(7);
      return true;
    }
    return false;
  };
  DialogProc outer = [&](Dialog& d, const Event& e) {
    if (e.message != Message::Command) return false;
    if (e.id == 300 && e.notify == Notify::Clicked) innerResult = static_cast<int>(DialogBox("INNER", &d, inner));
    if (e.id == kIdOk) d.End(GetText(d, 100) == "12345" ? 1 : 0);
    if (e.id == kIdCancel) d.End(0);
    return true;
  };
  Script(R"(
set 100 "123456789"
click 300
set 100 "de dentro"
click 1
click 1
)");
  EXPECT_EQ(DialogBox("OUTER", nullptr, outer), 1);  // the limit of 5 characters held
  EXPECT_EQ(innerText, "de dentro");
  EXPECT_EQ(innerResult, 7);
  EXPECT_EQ(backend_.ExitStatus(), 0);
}

TEST_F(DialogModelTest, LeavingAControlRunsItsNormalisation) {
  DialogProc proc = [](Dialog& d, const Event& e) {
    if (e.message == Message::Command && e.id == 100 && e.notify == Notify::LostFocus)
      SetText(d, 100, "[" + GetText(d, 100) + "]");
    if (e.message == Message::Command && e.id == kIdOk) d.End(1);
    return true;
  };
  Script("set 100 abc\nleave 100\nexpect-control 100 \"[abc]\"\nclick 1\n");
  DialogBox("OUTER", nullptr, proc);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

TEST_F(DialogModelTest, ScriptEndingWithADialogOpenClosesItAsEscape) {
  int cancels = 0;
  DialogProc proc = [&](Dialog& d, const Event& e) {
    if (e.message == Message::Command && e.id == kIdCancel) ++cancels;
    return true;  // never ends by itself
  };
  EXPECT_EQ(DialogBox("OUTER", nullptr, proc), kIdCancel);
  EXPECT_EQ(cancels, 1);
}

TEST_F(DialogModelTest, CancelLeftToTheModelEndsTheDialogWithZero) {
  DialogProc proc = [](Dialog&, const Event&) { return false; };
  Script("set 100 abc\nclick 2\n");
  EXPECT_EQ(DialogBox("OUTER", nullptr, proc), 0);
  Dialog& d = MakeDialog(kInner, proc);
  d.Send({Message::Close, 0, Notify::None});  // the title-bar close goes the same way
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(d.Result(), 0);
}

TEST_F(DialogModelTest, MessageBoxIsRecordedWithCaptionIconAndAnswer) {
  DialogProc proc = [](Dialog& d, const Event& e) {
    if (e.message == Message::Command && e.id == 300) {
      int a = MessageBox(&d, "Confirmar exclusão?", "Usuário", kMbYesNo | kIconQuestion | kDefButton2);
      d.End(a);
    }
    return true;
  };
  Script("answer yes\nclick 300\n");
  EXPECT_EQ(DialogBox("OUTER", nullptr, proc), kAnswerYes);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "Usuário");
  EXPECT_STREQ(IconName(Boxes()[0].flags), "question");
  EXPECT_EQ(Output(), "[Usuário] Confirmar exclusão? -> yes\n");
}

TEST_F(DialogModelTest, UnansweredBoxTakesItsDefaultButton) {
  MessageBox(nullptr, "Deseja continuar?", "fopen3", kMbYesNo | kIconQuestion | kDefButton2);
  MessageBox(nullptr, "Linha 1\nLinha 2", "Aviso", kMbOk);
  EXPECT_EQ(Output(), "[fopen3] Deseja continuar? -> no\n[Aviso] Linha 1\\nLinha 2 -> ok\n");
}

TEST_F(DialogModelTest, ScriptErrorsNameTheLine) {
  DialogProc proc = [](Dialog&, const Event&) { return false; };
  Script("set 100 x\nclick 555\nclick 1\n");
  DialogBox("OUTER", nullptr, proc);
  EXPECT_EQ(backend_.ExitStatus(), 2);
  EXPECT_NE(Output().find("line 2: control 555 not found"), std::string::npos) << Output();
}

TEST_F(DialogModelTest, RadioGroupKeepsOneChecked) {
  Dialog& d = MakeDialog(R"(
DIALOG R "R" 0 0 100 100
RADIO 101 "A" 0 0 10 10 GROUP
RADIO 102 "B" 0 10 10 10
RADIO 103 "C" 0 20 10 10
RADIO 104 "D" 0 30 10 10 GROUP
END
)");
  SetChecked(d, 104, true);
  SetChecked(d, 101, true);
  SetChecked(d, 103, true);
  EXPECT_FALSE(IsChecked(d, 101));
  EXPECT_TRUE(IsChecked(d, 103));
  EXPECT_TRUE(IsChecked(d, 104));  // another group
}

}  // namespace
}  // namespace tv::ui
