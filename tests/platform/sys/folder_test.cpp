#include "platform/sys/folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/sys/file_attributes.h"
#include "tests/platform/sys/scratch_folder.h"

namespace tv::sys {
namespace {

using test::ScratchFolder;

TEST(Folder, MasksMatchAsOnWindows) {
  const struct {
    const char* name;
    const char* mask;
    sys::Case sensitivity;
    bool matches;
  } cases[] = {
      {"F00R0.DAT", "*", sys::Case::Insensitive, true},
      {"Tv0.chm", "*.*", sys::Case::Insensitive, true},
      {"README", "*.*", sys::Case::Insensitive, true},
      {"F00R0.DAT", "*.DAT", sys::Case::Insensitive, true},
      {"f00r0.dat", "*.DAT", sys::Case::Insensitive, true},
      {"f00r0.dat", "*.DAT", sys::Case::Sensitive, false},
      {"F00R0.DAT.bak", "*.DAT", sys::Case::Insensitive, false},
      {"F622025.DAT", "F62*", sys::Case::Insensitive, true},
      {"F632025.DAT", "F62*", sys::Case::Insensitive, false},
      {"F62", "F62*", sys::Case::Insensitive, true},
      {"F00R0.DAT", "F??R0.DAT", sys::Case::Insensitive, true},
      {"F0R0.DAT", "F??R0.DAT", sys::Case::Insensitive, false},
      {"a[1].txt", "a[1]*", sys::Case::Insensitive, true},  // no character classes
      {"abcabd", "*abd", sys::Case::Insensitive, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesMask(c.name, c.mask, c.sensitivity), c.matches) << c.name << " ~ " << c.mask;
  }
}

TEST(Folder, ListsSortedEntriesThatMatch) {
  ScratchFolder dir;
  dir.Write("F00R0.DAT", "");
  dir.Write("f16r0.dat", "");
  dir.Write("Tv0.chm", "");
  ASSERT_TRUE(MakeFolder(dir / "R61"));
  auto names = [](const std::vector<FolderEntry>& entries) {
    std::string s;
    for (const FolderEntry& e : entries) s += e.name + (e.isDirectory ? "/ " : " ");
    return s;
  };
  EXPECT_EQ(names(ListFolder(dir.Path())), "F00R0.DAT R61/ Tv0.chm f16r0.dat ");
  EXPECT_EQ(names(ListFolder(dir.Path(), "*.DAT")), "F00R0.DAT f16r0.dat ");
  EXPECT_EQ(names(ListFolder(dir.Path(), "*.DAT", Case::Sensitive)), "F00R0.DAT ");
  EXPECT_TRUE(ListFolder(dir / "missing").empty());
}

TEST(Folder, CopyKeepsTheTimeOfTheLastChange) {
  ScratchFolder dir;
  std::string source = dir.Write("a.dat", "contents");
  struct timespec times[2] = {{1000000000, 0}, {1234567890, 123456789}};
  ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
  ASSERT_TRUE(CopyFile(source, dir / "b.dat", false));
  EXPECT_EQ(dir.Read("b.dat"), "contents");
  EXPECT_EQ(ModifiedTime(dir / "b.dat"), 1234567890123456789LL);

  dir.Write("c.dat", "old");
  EXPECT_FALSE(CopyFile(source, dir / "c.dat", true));
  EXPECT_EQ(dir.Read("c.dat"), "old");
  EXPECT_TRUE(CopyFile(source, dir / "c.dat", false));
  EXPECT_EQ(dir.Read("c.dat"), "contents");
  EXPECT_FALSE(CopyFile(dir / "missing", dir / "d.dat", false));
}

TEST(Folder, ResolveCaseFindsTheNameOnDisk) {
  ScratchFolder dir;
  dir.Write("r61/f00r0.dat", "");
  EXPECT_EQ(ResolveCase(dir / "R61/F00R0.DAT"), dir / "r61/f00r0.dat");
  EXPECT_EQ(ResolveCase(dir / "r61/f00r0.dat"), dir / "r61/f00r0.dat");
  EXPECT_EQ(ResolveCase(dir / "R61/NEW.DAT"), dir / "r61/NEW.DAT");
  EXPECT_EQ(ResolveCase(dir / "X01/16/A"), dir / "X01/16/A");
}

TEST(Folder, MakeAndRemoveFolders) {
  ScratchFolder dir;
  EXPECT_TRUE(MakeFolder(dir / "a"));
  EXPECT_TRUE(MakeFolder(dir / "a"));  // already there
  EXPECT_FALSE(MakeFolder(dir / "x/y"));
  dir.Write("a/f", "");
  EXPECT_FALSE(RemoveEmptyFolder(dir / "a"));
  ASSERT_TRUE(Remove(dir / "a/f"));
  EXPECT_TRUE(RemoveEmptyFolder(dir / "a"));
  EXPECT_FALSE(IsDirectory(dir / "a"));
}

TEST(Folder, TemporaryFolderHasNoFinalSlash) {
  std::string temp = TempFolder();
  ASSERT_FALSE(temp.empty());
  EXPECT_NE(temp.back(), '/');
  EXPECT_TRUE(IsDirectory(temp));
  EXPECT_TRUE(IsDirectory(CurrentFolder()));
}

}  // namespace
}  // namespace tv::sys
