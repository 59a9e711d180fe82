// The manual and the WhatsApp link open through the desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/main_window.h"
#include "resources/resources.h"
#include "resources/shipped_files.h"
#include "shell/help.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// Some tests move the shipped folder, so it is reset after each test.
class HelpTest : public test::HeadlessTest {
 protected:
  void TearDown() override {
    resources::SetShippedFolder("");
    HeadlessTest::TearDown();
  }
};

// The manual is written into the test folder, which now acts as the shipped folder. OpenHelp then
// opens a copy of it with no message box.
TEST_F(HelpTest, ManualIsCopiedToTheTemporaryFolderAndOpened) {
  resources::SetShippedFolder(Folder());
  std::ofstream(kHelpFile) << "<html></html>";
  OpenHelp(nullptr);
  EXPECT_TRUE(Boxes().empty()) << Output();
  ASSERT_FALSE(backend_.Opened().empty());
  EXPECT_NE(backend_.Opened().back().find(kHelpFile), std::string::npos);
  EXPECT_NE(backend_.Opened().back(), kHelpFile);  // the copy, not the original
}

// F1 in a dialog: the copy opens at the dialog's section, its pictures
// copied beside it.
TEST_F(HelpTest, ManualOpensAtTheSectionOfTheDialogWithItsPictures) {
  // TMPDIR points at a folder inside the test folder, so the copy and its pictures land where the
  // test can check them. It is unset again right after the call.
  resources::SetShippedFolder(Folder() + "/shipped");
  std::filesystem::create_directories(Folder() + "/shipped/imagens");
  std::ofstream(Folder() + "/shipped/" + kHelpFile) << "<html></html>";
  std::ofstream(Folder() + "/shipped/imagens/worker.png") << "png";
  ::setenv("TMPDIR", (Folder() + "/tmp").c_str(), 1);
  std::filesystem::create_directories(Folder() + "/tmp");
  OpenHelp(nullptr, "BOX201");
  ::unsetenv("TMPDIR");
  EXPECT_TRUE(Boxes().empty()) << Output();
  ASSERT_FALSE(backend_.Opened().empty());
  // The dialog's section is appended as a fragment to the file address of the copy.
  EXPECT_EQ(backend_.Opened().back(), "file://" + Folder() + "/tmp/" + kHelpFile + "#BOX201");
  EXPECT_TRUE(std::filesystem::exists(Folder() + "/tmp/imagens/worker.png"));
}

// The manual shipped with the program has a section for every command of
// the menu, and every picture it shows is there.
TEST_F(HelpTest, ManualCoversEveryMenuCommandAndShowsItsPictures) {
  // This reads the manual that is really shipped. Every command in MENU1.mnu needs an anchor
  // id="m" followed by its number, and more than 80 commands must be found.
  std::ifstream file(resources::ShippedFile(kHelpFile));
  const std::string manual((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(manual.empty());
  std::vector<ui::MenuItem> menu;
  std::string error;
  ASSERT_TRUE(ui::ParseMenu(resources::Text("MENU1.mnu"), menu, error)) << error;
  int commands = 0;
  // The visitor is a std::function because it calls itself for each item's children.
  std::function<void(const std::vector<ui::MenuItem>&)> visit = [&](const auto& items) {
    for (const ui::MenuItem& item : items) {
      visit(item.children);
      if (item.command == 0) continue;
      ++commands;
      EXPECT_NE(manual.find("id=\"m" + std::to_string(item.command) + "\""), std::string::npos)
          << item.text;
    }
  };
  visit(menu);
  EXPECT_GT(commands, 80);
  const std::string folder = resources::ShippedFile(kHelpFile);
  const std::string base = folder.substr(0, folder.rfind('/') + 1);
  // Each src="..." attribute in the manual is resolved against the manual's own folder and must
  // exist there.
  for (size_t at = manual.find("src=\""); at != std::string::npos; at = manual.find("src=\"", at + 1)) {
    const size_t start = at + 5, end = manual.find('"', start);
    const std::string picture = manual.substr(start, end - start);
    EXPECT_TRUE(std::filesystem::exists(base + picture)) << picture;
  }
}

// With no manual in the shipped folder, an error box is shown and nothing is opened.
TEST_F(HelpTest, ManualMissingFromTheProductIsReported) {
  resources::SetShippedFolder(Folder() + "/none");
  OpenHelp(nullptr);
  EXPECT_EQ(Output(), "[Ajuda] Erro ao abrir a ajuda. -> ok\n");
  EXPECT_TRUE(backend_.Opened().empty());
}

// WhatsAppAddress keeps only the digits of the number and puts 55 in front of them. A blank number
// shows a message box instead of opening anything.
TEST_F(HelpTest, WhatsAppNeedsANumber) {
  EXPECT_EQ(WhatsAppAddress("(11) 98765-4321"), "https://wa.me/5511987654321");
  OpenWhatsApp(nullptr, "  ", false);
  EXPECT_EQ(Output(), "[WhatsApp] Telefone não informado. -> ok\n");
  OpenWhatsApp(nullptr, "11 3333-4444", false);
  EXPECT_EQ(backend_.Opened().back(), "https://wa.me/551133334444");
}

}  // namespace
}  // namespace tv
