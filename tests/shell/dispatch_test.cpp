// Commands set the session before their dialog opens; the selection is
// found again by code.
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/resources.h"
#include "shell/command_table.h"
#include "shell/list_dialog.h"
#include "shell/shell.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// The dialog resources are registered before each test, so the commands can open their dialogs.
class DispatchTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
  }
};

// kVkF1 + 7 is F8, so this runs the Ctrl+F8 command. It sets dialog mode 393 and register kind 1,
// and command 303 afterwards brings the kind back to 0.
TEST_F(DispatchTest, CtrlF8OpensVacationOnGrantedRecords) {
  Shell shell;
  shell.window().RunCommand(shell.window().CommandForKey(ui::kVkF1 + 7, ui::kModCtrl));
  EXPECT_EQ(shell.session().dialogMode, 393);
  EXPECT_EQ(shell.session().registerKind, 1);
  shell.window().RunCommand(303);
  EXPECT_EQ(shell.session().registerKind, 0);
}

TEST_F(DispatchTest, ListCommandsSetWorkFileModeAndKind) {
  Shell shell;
  // The year of this date selects the year file of command 252, F632024.DAT.
  shell.session().workingDate = Date{31, 12, 2024};
  // Each case gives a command and the work file, dialog mode and register kind it must leave in
  // the session.
  struct Case {
    int command;
    const char* workFile;
    int mode, kind;
  } cases[] = {
      {139, "F07R0.DAT", 1, 1},     {240, "F13R1.DAT", 2, 0}, {252, "R63/F632024.DAT", 2, 100},
      {104, "F00R0.DAT", 104, 0},   {601, "F31R0.DAT", 1, 0},
  };
  for (const Case& c : cases) {
    shell.RunCommand(c.command);  // the list opens and the script-less run closes it
    EXPECT_EQ(shell.session().workFile, c.workFile) << c.command;
    EXPECT_EQ(shell.session().dialogMode, c.mode) << c.command;
    EXPECT_EQ(shell.session().registerKind, c.kind) << c.command;
  }
}

// Employer 00009 has no record in the test folder, so restoring the selection clears it, sets the
// record to −1 and leaves the window title without an employer.
TEST_F(DispatchTest, SelectionOfAVanishedEmployerBecomesEmpty) {
  Shell shell;
  shell.session().selectedEmployer = "00009";
  shell.RestoreSelection(2);
  EXPECT_EQ(shell.session().selectedEmployer, "");
  EXPECT_EQ(shell.session().selectedRecord, -1);
  EXPECT_EQ(shell.window().Title(), "Tirvano 6.89");
}

TEST_F(DispatchTest, SairDestroysTheWindow) {
  Shell shell;
  // Command 999 ends the program.
  shell.RunCommand(999);
  EXPECT_TRUE(shell.window().Destroyed());
}

TEST_F(DispatchTest, RegisterDialogOfAnUnknownWorkFileIsRefused) {
  Shell shell;
  shell.session().workFile = "XYZ.DAT";
  // The message box is the only answer to a work file that no command opens.
  OpenByFile(shell, &shell.window());
  EXPECT_EQ(Output(), "[ChooseFunc] Comando sem identificação. -> ok\n");
}

TEST_F(DispatchTest, MenuHoldsEveryDispatchedCommandAndTheToolbarItsTwentyFour) {
  Shell shell;
  std::vector<int> inMenu = ui::MenuCommands(shell.window().menu);
  auto has = [&](int c) { return std::find(inMenu.begin(), inMenu.end(), c) != inMenu.end(); };
  // Every command that FindCommand knows and that lies outside 300–499 must be in the menu. The
  // commands from 300 to 499 that must appear are checked one by one in the next loop.
  for (int command = 100; command <= 999; ++command) {
    const bool dispatched = FindCommand(command) && (command < 300 || command > 499);
    EXPECT_TRUE(!dispatched || has(command)) << command;
  }
  for (int command : {300, 301, 302, 303, 304, 393, 394, 400, 401, 402, 410, 411, 416, 420})
    EXPECT_TRUE(has(command)) << command;
  for (const ui::ToolbarEntry& t : shell.window().toolbar)
    EXPECT_TRUE(t.IsSeparator() || has(t.command)) << t.command;
  // The 24 toolbar entries include the separators.
  EXPECT_EQ(shell.window().toolbar.size(), 24u);
  EXPECT_EQ(shell.window().accelerators.size(), 17u);
}

}  // namespace
}  // namespace tv
