// Where a run works and what a new data folder receives on its first start.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sys/file_attributes.h"
#include "resources/shipped_files.h"
#include "shell/data_folder_choice.h"
#include "shell/first_start.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// A start folder inside one of the trees falls back to the default folder, and any other start
// folder is kept. "/src/tirvano-data" shares the text prefix of "/src/tirvano" but is not inside
// it, so it stays the data folder.
TEST(DataFolderChoice, TheCheckoutAndItsBuildAreNeverDataFolders) {
  const std::vector<std::string> trees = {"/src/tirvano", "/src/tirvano/build"};
  const struct {
    const char* start;
    const char* chosen;
  } cases[] = {
      {"/src/tirvano", "/home/ana/Tavu/Tirvano"},
      {"/src/tirvano/build/app", "/home/ana/Tavu/Tirvano"},
      {"/src/tirvano-data", "/src/tirvano-data"},
      {"/home/ana/Tavu/Demo", "/home/ana/Tavu/Demo"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseDataFolder(c.start, trees, "/home/ana/Tavu/Tirvano"), c.chosen) << c.start;
  // With no trees, even the checkout path is used as it is.
  EXPECT_EQ(ChooseDataFolder("/src/tirvano", {}, "/home/ana/Tavu/Tirvano"), "/src/tirvano")
      << "an installed program works where it is started";
}

// Some tests move the shipped folder, so it is reset after each test to keep later tests on the
// default.
class FirstStartTest : public test::HeadlessTest {
 protected:
  void TearDown() override {
    resources::SetShippedFolder("");
    HeadlessTest::TearDown();
  }
};

// In an empty folder, first start copies the shipped register F31R0.DAT but neither D01.DEN nor
// the .DA2 file.
TEST_F(FirstStartTest, AnEmptyFolderGetsTheShippedRegistersOnly) {
  MakeShippedRegisters();
  EXPECT_TRUE(sys::Exists("F31R0.DAT"));
  EXPECT_FALSE(sys::Exists("D01.DEN")) << "the option texts stay the product's";
  EXPECT_FALSE(sys::Exists("F31R0.DA2"));
}

// One existing record file is enough for first start to copy nothing.
TEST_F(FirstStartTest, AFolderWithRecordFilesIsLeftAsItIs) {
  std::ofstream("F00R0.DAT") << "x";
  MakeShippedRegisters();
  EXPECT_FALSE(sys::Exists("F31R0.DAT"));
}

// The first three checks read the default shipped folder. Once the folder is moved to the test
// folder, ShippedFile builds the path there, and the .DA2 pattern finds nothing.
TEST_F(FirstStartTest, ShippedFilesAreFoundWhereTheProductKeepsThem) {
  EXPECT_TRUE(sys::Exists(resources::ShippedFile("D01.DEN")));
  EXPECT_TRUE(sys::Exists(resources::ShippedFile("Tv0.html")));
  EXPECT_EQ(resources::ShippedFiles("*.DA2").size(), 1u);
  resources::SetShippedFolder(Folder());
  EXPECT_EQ(resources::ShippedFile("D01.DEN"), Folder() + "/D01.DEN");
  EXPECT_TRUE(resources::ShippedFiles("*.DA2").empty());
}

}  // namespace
}  // namespace tv
