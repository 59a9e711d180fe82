// The manual and the WhatsApp link open through the desktop.
#include <gtest/gtest.h>

#include <fstream>

#include "resources/shipped_files.h"
#include "shell/help.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

class HelpTest : public test::HeadlessTest {
 protected:
  void TearDown() override {
    resources::SetShippedFolder("");
    HeadlessTest::TearDown();
  }
};

TEST_F(HelpTest, ManualIsCopiedToTheTemporaryFolderAndOpened) {
  resources::SetShippedFolder(Folder());
  std::ofstream(kHelpFile) << "<html></html>";
  OpenHelp(nullptr);
  EXPECT_TRUE(Boxes().empty()) << Output();
  ASSERT_FALSE(backend_.Opened().empty());
  EXPECT_NE(backend_.Opened().back().find(kHelpFile), std::string::npos);
  EXPECT_NE(backend_.Opened().back(), kHelpFile);  // the copy, not the original
}

TEST_F(HelpTest, ManualMissingFromTheProductIsReported) {
  resources::SetShippedFolder(Folder() + "/none");
  OpenHelp(nullptr);
  EXPECT_EQ(Output(), "[Help] Erro ao abrir a ajuda. -> ok\n");
  EXPECT_TRUE(backend_.Opened().empty());
}

TEST_F(HelpTest, WhatsAppNeedsANumber) {
  EXPECT_EQ(WhatsAppAddress("(11) 98765-4321"), "https://wa.me/5511987654321");
  OpenWhatsApp(nullptr, "  ", false);
  EXPECT_EQ(Output(), "[WhatsApp] Telefone não informado. -> ok\n");
  OpenWhatsApp(nullptr, "11 3333-4444", false);
  EXPECT_EQ(backend_.Opened().back(), "https://wa.me/551133334444");
}

}  // namespace
}  // namespace tv
