#include "store/output_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/file_attributes.h"
#include "platform/ui/controls.h"
#include "store/data_folder.h"
#include "store/path_picker.h"
#include "store/record_length.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

class OutputPathTest : public test::RecordStoreTest {
 protected:
  void SetUp() override {
    RecordStoreTest::SetUp();
    SetProductRoot(Folder() + "/Tavu");
  }
  void TearDown() override {
    SetProductRoot("");
    RecordStoreTest::TearDown();
  }
  ui::Dialog& d = RegisterDialog(1, 0, "EDIT 300 \"\" 0 0 10 10 LIMIT=20\n");
};

TEST_F(OutputPathTest, GetFileNameBuildsAndCreatesTheFolder) {
  const struct {
    int control;
    const char* typed;
    std::string path;
  } cases[] = {
      {0, "", Folder() + "/Tavu/Arquivos/X.TXT"},
      {1, "", Folder() + "/Tavu/Arquivos/01/X.TXT"},
      {100, "saida/2025/", "saida/2025/X.TXT"},
      {100, "", ""},
  };
  for (const auto& c : cases) {
    ui::SetText(d, 100, c.typed);
    std::string path = "old";
    ASSERT_TRUE(GetFileName(&d, c.control, path, "X.TXT"));
    EXPECT_EQ(path, c.path) << c.control;
    if (!c.path.empty()) {
      EXPECT_TRUE(sys::IsDirectory(c.path.substr(0, c.path.size() - 6)));
    }
  }
  ui::SetText(d, 100, std::string(101, 'a'));
  std::string path;
  EXPECT_FALSE(GetFileName(&d, 100, path, "X.TXT"));
  EXPECT_EQ(LastBox(), "[GetFileName] Caminho muito grande.");
  EXPECT_EQ(path, "");
}

TEST_F(OutputPathTest, DelFileNameDeletesByPrefix) {
  std::filesystem::create_directories("out");
  for (const char* name : {"Sefip.re", "SEFIP2.re", "Caged.m00"})
    WriteFile(std::string("out/") + name, "");
  ui::SetText(d, 100, "out");
  ASSERT_TRUE(DelFileName(&d, 100, "Sefip"));
  EXPECT_FALSE(sys::Exists("out/Sefip.re"));
  EXPECT_FALSE(sys::Exists("out/SEFIP2.re"));
  EXPECT_TRUE(sys::Exists("out/Caged.m00"));
  EXPECT_FALSE(DelFileName(&d, 100, std::string(51, 'a')));
  EXPECT_EQ(LastBox(), "[DelFileName] Máscara do arquivo muito grande.");
  ui::SetText(d, 100, std::string(101, 'a'));
  EXPECT_FALSE(DelFileName(&d, 100, "x"));
  EXPECT_EQ(LastBox(), "[DelFileName] Caminho muito grande.");
}

TEST_F(OutputPathTest, ChosenPathsAreRememberedPerPlace) {
  backend_.QueuePick("/home/ana/backup");
  ASSERT_TRUE(ChooseFileOrFolder(d, 300, "00001", "BACKUP", "", true, kFilterAll));
  EXPECT_EQ(ui::GetText(d, 300), "/home/ana/backup");
  backend_.QueuePick("/home/ana/cópia");
  ASSERT_TRUE(ChooseFileOrFolder(d, 300, "00001", "BACKUP", "", true, kFilterAll));
  backend_.QueuePick("/tmp/a.zip");
  ASSERT_TRUE(ChooseFileOrFolder(d, 300, "00002", "ZIP", "", false, kFilterZip));
  std::string bytes = ReadFile("F37.DAT");
  ASSERT_EQ(bytes.size(), 800u);  // the first place rewritten, not added
  EXPECT_EQ(bytes.substr(0, 40), "00001     BACKUP    " + std::string(19, ' ') + "1");
  EXPECT_EQ(bytes.substr(40, 15), "/home/ana/c\xF3pia");
  EXPECT_EQ(bytes.substr(400, 40), "00002     ZIP       " + std::string(19, ' ') + "0");
  EXPECT_EQ(RecordLength("F37.DAT"), 400);

  EXPECT_FALSE(ChooseFileOrFolder(d, 300, "00001", "BACKUP", "", true, kFilterAll));  // cancelled
  backend_.QueuePick("/a/path/longer/than/twenty");
  EXPECT_FALSE(ChooseFileOrFolder(d, 300, "00001", "BACKUP", "", true, kFilterAll));
  EXPECT_EQ(LastBox(), "[GetOpenFileName2] Caminho muito grande.");
  EXPECT_EQ(ui::GetText(d, 300), "/tmp/a.zip");
}

}  // namespace
}  // namespace tv
