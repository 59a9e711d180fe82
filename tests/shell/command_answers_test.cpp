// No command is silent: every menu item, toolbar button and shortcut opens a
// dialog, opens a document or shows a message box.
#include <gtest/gtest.h>

#include <set>

#include "resources/resources.h"
#include "shell/shell.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// Counts the dialogs that open; each closes at once, as Esc would close it.
class CountingBackend : public ui::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void RunModal(ui::Dialog& d) override {
    ++opened;
    HeadlessBackend::RunModal(d);
  }
  int opened = 0;
};

void CollectMenu(const std::vector<ui::MenuItem>& items, std::set<int>& commands) {
  for (const ui::MenuItem& item : items) {
    if (item.command) commands.insert(item.command);
    CollectMenu(item.children, commands);
  }
}

class CommandAnswersTest : public test::HeadlessTest {};

TEST_F(CommandAnswersTest, EveryMenuToolbarAndShortcutCommandAnswers) {
  resources::RegisterDialogs();
  std::ostringstream out;
  CountingBackend backend(out);
  ui::SetBackend(&backend);
  Shell shell;
  std::set<int> commands;
  CollectMenu(shell.window().menu, commands);
  for (const ui::ToolbarEntry& t : shell.window().toolbar)
    if (t.command) commands.insert(t.command);
  for (const ui::Accelerator& a : shell.window().accelerators) commands.insert(a.command);
  commands.erase(999);  // ends the program
  ASSERT_GT(commands.size(), 60u);
  for (int command : commands) {
    const size_t boxes = backend.Boxes().size(), opened = backend.Opened().size();
    const int dialogs = backend.opened;
    shell.RunCommand(command);
    EXPECT_TRUE(backend.opened > dialogs || backend.Boxes().size() > boxes ||
                backend.Opened().size() > opened)
        << "command " << command << " did nothing";
  }
  ui::SetBackend(&backend_);
}

}  // namespace
}  // namespace tv
