// Closing a dialog with changes not saved asks whether to save them.
#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "tests/support/headless_fixture.h"

namespace tv::ui {
namespace {

// The form has one control of each kind a change can touch: the edit 100, the checkbox 101 and the
// drop-down combo 102, plus the default save button 300 and the close button with id 2.
const char* kForm = R"(
DIALOG FORM "Cadastro de Teste" 0 0 200 100
EDIT 100 "" 10 10 80 12
CHECKBOX 101 "&Ativo" 10 26 80 10
COMBO 102 "" 10 40 80 60 DROPLIST
DEFPUSHBUTTON 300 "&Salvar" 70 70 50 14
PUSHBUTTON 2 "&Fechar" 130 70 50 14
END
)";

// The exact line the headless output records for the guard's question: the dialog title in
// brackets, then the text; the chosen answer follows as " -> answer".
constexpr char kQuestion[] = "[Cadastro de Teste] Deseja salvar as alterações?";

class UnsavedChangesTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The template has to be registered before any DialogBox("FORM", ...) call in a test, since
    // the dialog is looked up by the name in its DIALOG line.
    AddTemplate(kForm);
  }

  // The form saves when its edit is not empty; a save that stays open marks
  // the dialog unchanged. Returns the dialog's result.
  intptr_t Run(bool closeOnSave = true) {
    // DialogBox plays the actions queued by Script() and returns the value given to End; a close
    // through button 2 gives 0 in every test here.
    return DialogBox("FORM", nullptr, [&](Dialog& d, const Event& e) {
      if (e.message == Message::Init) {
        SetText(d, 100, "inicial");
        AddItem(d, 102, "1 - Um");
        AddItem(d, 102, "2 - Dois");
        SetCurrentItem(d, 102, 0);
        // GuardChanges comes after the initial values, so they become the baseline; the first test
        // shows the guard compares against it, because changing the text and changing it back asks
        // nothing.
        d.GuardChanges(300);
        return true;
      }
      if (e.message == Message::Command && e.id == 300 && e.notify == Notify::Clicked) {
        // An empty name refuses the save with an error box and returns without End, so the dialog
        // stays open for the correction.
        if (GetText(d, 100).empty()) {
          MessageBox(&d, "Informe o nome.", "Cadastro", kIconError);
          return true;
        }
        saved = GetText(d, 100);
        if (closeOnSave)
          d.End(1);
        else
          d.MarkUnchanged();
        return true;
      }
      // Returning false leaves the message to the default handling, which closes on button 2 and
      // asks the guard's question first.
      return false;
    });
  }

  // Text of the last accepted save; empty while no save happened.
  std::string saved;
};

TEST_F(UnsavedChangesTest, ClosingWithoutChangesAsksNothing) {
  Script("set 100 outro\nset 100 inicial\nclick 2\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Output(), "");
}

TEST_F(UnsavedChangesTest, EveryKindOfChangeAsksBeforeClosing) {
  for (const char* change : {"set 100 outro\n", "check 101\n", "choose 102 2\n"}) {
    // One fixture serves all three changes, so the buffer Output() reads and the saved text are
    // cleared for each.
    out_.str("");
    saved.clear();
    // The answer is queued before the click, so it is ready when the close asks its question.
    Script(std::string(change) + "answer no\nclick 2\n");
    EXPECT_EQ(Run(), 0) << change;
    EXPECT_EQ(Output(), std::string(kQuestion) + " -> no\n") << change;
    EXPECT_EQ(saved, "") << change;
  }
}

TEST_F(UnsavedChangesTest, YesSavesAndCancelKeepsTheDialogOpen) {
  // Cancel keeps the dialog open with the edit still holding "novo"; the second close answered yes
  // runs the save on button 300, which ends the dialog with 1.
  Script("set 100 novo\nanswer cancel\nclick 2\nexpect-control 100 novo\nanswer yes\nclick 2\n");
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(saved, "novo");
  EXPECT_EQ(Output(), std::string(kQuestion) + " -> cancel\n" + kQuestion + " -> yes\n");
}

TEST_F(UnsavedChangesTest, ARefusedSaveKeepsTheDialogOpen) {
  // Sim with an empty name: the save refuses, the dialog stays for the
  // correction; then Não closes it.
  Script("set 100 \"\"\nanswer yes\nclick 2\nanswer no\nclick 2\n");
  // The result is 0 because the refused save never called End; only the later "no" closes the
  // dialog.
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Output(), std::string(kQuestion) + " -> yes\n[Cadastro] Informe o nome. -> ok\n" +
                          kQuestion + " -> no\n");
}

TEST_F(UnsavedChangesTest, ASaveThatStaysOpenLetsTheDialogCloseQuietly) {
  Script("set 100 novo\nclick 300\nclick 2\n");
  // Run(false) saves without closing, so the close through button 2 finds nothing changed and
  // gives 0.
  EXPECT_EQ(Run(false), 0);
  EXPECT_EQ(saved, "novo");
  EXPECT_EQ(Output(), "");
}

TEST_F(UnsavedChangesTest, TheTitleBarCloseAsksAsEscDoes) {
  Dialog* open = nullptr;
  DialogBox("FORM", nullptr, [&](Dialog& d, const Event& e) {
    if (e.message == Message::Init) {
      d.GuardChanges(300);
      open = &d;
      SetText(d, 100, "mudado");
      // A close message sent from Init asks as Esc does; no answer is scripted yet the output
      // shows yes, and this handler has no case for button 300, so the dialog is still open
      // afterwards.
      d.Send({Message::Close, 0, Notify::None});
      EXPECT_FALSE(d.Ended());
      return true;
    }
    return false;
  });
  // A non-null pointer proves Init ran and the close was really sent.
  ASSERT_NE(open, nullptr);
  EXPECT_NE(Output().find("Deseja salvar as alterações? -> yes"), std::string::npos);
}

}  // namespace
}  // namespace tv::ui
