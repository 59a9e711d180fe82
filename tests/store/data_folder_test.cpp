#include "store/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/file_attributes.h"
#include "platform/sys/system_info.h"
#include "store/record_length.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

class DataFolderTest : public test::RecordStoreTest {};

TEST(FileNames, PeriodFilesAndRecordLengths) {
  EXPECT_EQ(MonthFileName(2025, 3), "R61/202503.DAT");
  EXPECT_EQ(YearFileName(63, 2024), "R63/F632024.DAT");
  EXPECT_EQ(YearFileName(27, 2025), "R27/F272025.DAT");
  const struct {
    const char* name;
    int length;
  } cases[] = {
      {"F00R0.DAT", 1000},      {"F16R0.DAT", 2000},
      {"f16r0.dat", 2000},      {"F37.DAT", 400},
      {"F17R1.DAT", 49},        {"R63/F632025.DAT", 652},
      {"R62/F622025.DAT", 850}, {"R61/202503.DAT", 701},
      {"R27/F272025.DAT", 300}, {"R62\\F622025.DAT", 850},
      {"XYZ.DAT", 1},           {"F00R0.DAT.bak", 1},
      {"R69/F692025.DAT", 1},   {"", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordLength(c.name), c.length) << c.name;
}

TEST_F(DataFolderTest, PeriodAndXmlFoldersAreMadeOnRequest) {
  ASSERT_TRUE(MakePeriodFolders());
  for (const char* folder : {"R27", "R61", "R62", "R63", "R69"}) {
    EXPECT_TRUE(sys::IsDirectory(folder)) << folder;
  }
  EXPECT_EQ(XmlFolder(nullptr, 2, 0, false), "X02/2");
  EXPECT_FALSE(sys::Exists("X02"));
  EXPECT_EQ(XmlFolder(nullptr, 1, 0, true), "X02/1/" + sys::HostName());
  EXPECT_TRUE(sys::IsDirectory("X02/1/" + sys::HostName()));
  EXPECT_EQ(XmlFolder(nullptr, 2, 2025, true), "X02/2/2025");
  EXPECT_TRUE(sys::IsDirectory("X02/2/2025"));
}

TEST_F(DataFolderTest, PictureFileTakesTheFirstExtensionThatExists) {
  EXPECT_EQ(PictureFile(16, "00007"), "");
  std::filesystem::create_directories("X01/16");
  WriteFile("X01/16/00007.gif", "");
  WriteFile("X01/16/00007.bmp", "");
  EXPECT_EQ(PictureFile(16, "00007"), "X01/16/00007.gif");
  WriteFile("X01/16/00007.JPEG", "");  // copied from Windows in upper case
  EXPECT_EQ(PictureFile(16, "00007"), "X01/16/00007.JPEG");
  EXPECT_EQ(PictureFile(0, "00007"), "");
}

TEST_F(DataFolderTest, TheProductRootIsSettable) {
  SetProductRoot(Folder() + "/Tavu/");
  EXPECT_EQ(ProductRoot(), Folder() + "/Tavu");
  EXPECT_EQ(OutputFolder(), Folder() + "/Tavu/Arquivos");
  EXPECT_EQ(AlternativeOutputFolder(), Folder() + "/Tavu/Arquivos/01");
  SetProductRoot("");
  EXPECT_EQ(ProductRoot(), sys::HomeFolder() + "/Tavu");
}

}  // namespace
}  // namespace tv
