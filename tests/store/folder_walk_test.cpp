#include "store/folder_walk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/sys/file_attributes.h"
#include "store/file_ops.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class FolderWalkTest : public test::RecordStoreTest {
 protected:
  void Make(const std::string& path, const std::string& bytes = "x") {
    if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
    WriteFile(path, bytes);
  }
};

TEST_F(FolderWalkTest, DeletingTheRecordFilesKeepsEverythingElse) {
  for (const char* f : {"F00R0.DAT", "F00R0.dat", "Tv0.chm", "R61/202503.DAT", "R61/notes.txt",
                        "X01/16/00007.jpg"}) {
    Make(f);
  }
  ASSERT_TRUE(WalkFolder(nullptr, 0, WalkOperation::DeleteDat, "", "", false));
  for (const char* gone : {"F00R0.DAT", "F00R0.dat", "R61/202503.DAT"}) {
    EXPECT_FALSE(sys::Exists(gone)) << gone;
  }
  for (const char* kept : {"Tv0.chm", "R61/notes.txt", "X01/16/00007.jpg"}) {
    EXPECT_TRUE(sys::Exists(kept)) << kept;
  }
  EXPECT_TRUE(sys::IsDirectory("R61"));
}

TEST_F(FolderWalkTest, MirrorMakesTheTargetEqualToTheSource) {
  Make("src/a.txt", "new");
  Make("src/sub/b.txt", "b");
  Make("src/same.txt", "same");
  Make("dst/a.txt", "old");
  Make("dst/extra.txt");
  Make("dst/gone/c.txt");
  ASSERT_TRUE(CopyFileToNewFolders("src/same.txt", "dst/same.txt", false));
  ASSERT_TRUE(MirrorFolder(nullptr, 0, "src", "dst"));
  EXPECT_EQ(ReadFile("dst/a.txt"), "new");
  EXPECT_EQ(ReadFile("dst/sub/b.txt"), "b");
  EXPECT_EQ(ReadFile("dst/same.txt"), "same");
  EXPECT_EQ(CompareFileDates("src/a.txt", "dst/a.txt"), 0);
  EXPECT_FALSE(sys::Exists("dst/extra.txt"));
  EXPECT_FALSE(sys::Exists("dst/gone"));
  EXPECT_TRUE(sys::IsDirectory("dst"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(FolderWalkTest, ATreeSevenLevelsDeepIsRefusedBeforeItsLastLevel) {
  Make("src/1/2/3/4/5/6/level6.txt");
  Make("src/1/2/3/4/5/6/7/level7.txt");
  EXPECT_FALSE(MirrorFolder(nullptr, 0, "src", "dst"));
  EXPECT_EQ(LastBox(), "[Cópia] A profundidade máxima é de 6 níveis.");
  EXPECT_FALSE(sys::Exists("dst/1/2/3/4/5/6/7"));
}

TEST_F(FolderWalkTest, LongPathsStopTheWalk) {
  std::string deep = "src/" + std::string(200, 'a') + "/" + std::string(90, 'b');
  Make(deep);
  EXPECT_FALSE(MirrorFolder(nullptr, 0, "src", "dst"));
  EXPECT_EQ(LastBox(), "[Cópia] Proteção contra overflow ativada.");
}

TEST_F(FolderWalkTest, ClearAndRemove) {
  Make("tmp/a.DAT");
  Make("tmp/sub/b.txt");
  ASSERT_EQ(::chmod("tmp/a.DAT", 0444), 0);
  ASSERT_TRUE(ClearFolder("tmp"));
  EXPECT_FALSE(sys::Exists("tmp/a.DAT"));
  EXPECT_FALSE(sys::Exists("tmp/sub/b.txt"));
  EXPECT_TRUE(sys::IsDirectory("tmp/sub"));
  ASSERT_TRUE(RemoveFolder("tmp"));
  EXPECT_FALSE(sys::Exists("tmp"));

  Make("keep.DAT");
  EXPECT_FALSE(ClearFolder(""));
  EXPECT_EQ(LastBox(), "[Cópia] Não é permitido apagar dados sem uma pasta específica.");
  EXPECT_TRUE(sys::Exists("keep.DAT"));
}

TEST_F(FolderWalkTest, LinksAreNeverFollowedOutOfTheWalkedFolder) {
  // "data" links to a folder outside it, to another data folder and to a
  // record file outside it.
  Make("outside/keep.DAT", "outside");
  Make("outside/sub/keep.txt", "outside");
  Make("data/X02/2/lote.xml", "lote");
  const std::string outside = fs::absolute("outside").string();
  fs::create_directory_symlink(outside, "data/X02/shared");
  fs::create_directory_symlink(outside, "data/OTHERCO");
  fs::create_symlink(outside + "/keep.DAT", "data/F99.DAT");
  ASSERT_EQ(::chmod("outside/keep.DAT", 0444), 0);

  ASSERT_TRUE(MirrorFolder(nullptr, 0, "data/X02", "backup/X02"));
  EXPECT_TRUE(sys::Exists("backup/X02/2/lote.xml"));
  EXPECT_FALSE(fs::exists(fs::symlink_status("backup/X02/shared"))) << "a link's target is not copied";
  ASSERT_TRUE(WalkFolder(nullptr, 0, WalkOperation::DeleteDat, "data", "", false));
  EXPECT_FALSE(fs::exists(fs::symlink_status("data/F99.DAT"))) << "the link itself goes";
  ASSERT_TRUE(RemoveFolder("data"));
  EXPECT_FALSE(sys::Exists("data"));

  EXPECT_EQ(ReadFile("outside/keep.DAT"), "outside");
  EXPECT_EQ(ReadFile("outside/sub/keep.txt"), "outside");
  EXPECT_TRUE(sys::IsReadOnly("outside/keep.DAT")) << "nothing outside was touched";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(FolderWalkTest, CompareFileDatesOrdersByTimeThenSize) {
  Make("a", "1");
  Make("b", "22");
  struct timespec times[2] = {{1000, 0}, {1000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, "a", times, 0), 0);
  ASSERT_EQ(::utimensat(AT_FDCWD, "b", times, 0), 0);
  EXPECT_EQ(CompareFileDates("a", "b"), -1);  // same time: by size
  EXPECT_EQ(CompareFileDates("a", "a"), 0);
  times[1].tv_sec = 2000;
  ASSERT_EQ(::utimensat(AT_FDCWD, "a", times, 0), 0);
  EXPECT_EQ(CompareFileDates("a", "b"), 1);
  EXPECT_EQ(CompareFileDates("missing", "b"), -1);
  EXPECT_EQ(CompareFileDates("a", "missing"), 1);
}

}  // namespace
}  // namespace tv
