// Windows shortcuts, read back by lnkinfo (liblnk-utils), an independent
// reader of the Shell Link format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "installer/install_run.h"
#include "installer/shell_link.h"
#include "tests/installer/temp_tree.h"

namespace tv::installer {
namespace {

using test::TempTree;

std::string LnkInfo(const std::string& path) {
  // As with the desktop validator, a missing tool or a failed run returns text that lacks the
  // expected lines, so every find below fails.
  if (!test::HasProgram("lnkinfo")) return "lnkinfo is not installed (liblnk-utils)";
  int status = 0;
  std::string output = test::RunCommand("lnkinfo '" + path + "'", status);
  return status == 0 ? output : "lnkinfo failed: " + output;
}

TEST(ShellLink, ReaderFindsTheTargetFolderAndTimes) {
  ShellLinkTarget target;
  target.path = "C:\\Tavu\\Tirvano\\Tv0.exe";
  target.workingFolder = "C:\\Tavu\\Tirvano";
  target.fileSize = 4812800;
  target.time = 1741000000;  // 3 March 2025 11:06:40 UTC
  const std::string bytes = ShellLinkBytes(target);
  // 76 bytes is the fixed size of a Shell Link header. Only its first 28 bytes are compared here.
  ASSERT_GE(bytes.size(), 76u);
  EXPECT_EQ(std::string("\x4C\0\0\0\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46\x1B\0\0\0\x20\0\0\0", 28),
            bytes.substr(0, 28));  // header size, class, flags, attributes
  TempTree t;
  const std::string info = LnkInfo(t.File("Tirvano4.lnk", bytes));
  // Each line must appear verbatim in lnkinfo's report, tab alignment included.
  for (const char* line : {"Creation time\t\t\t: Mar 03, 2025 11:06:40", "File size\t\t\t: 4812800 bytes",
                           "Should be archived", "Drive type\t\t\t: Fixed (3)",
                           "Local path\t\t\t: C:\\Tavu\\Tirvano\\Tv0.exe",
                           "Relative path\t\t\t: ..\\..\\TAVU\\TIRVANO\\TV0.EXE",
                           "Working directory\t\t: C:\\Tavu\\Tirvano", "Number of items\t\t: 5",
                           "Shell folder name\t: My Computer", "Volume name\t\t: C:\\", "Name\t\t\t: TIRVANO",
                           "Name\t\t\t: TV0.EXE"})
    EXPECT_NE(std::string::npos, info.find(line)) << line << "\n" << info;
}

// A current folder holding TV0.EXE gets a Windows shortcut beside it, whose file size is that
// file's 1000 bytes and whose target is a fixed Windows path. None of the places in `s.places` is
// created.
TEST(ShellLink, FolderSharedWithWindowsGetsTheirShortcut) {
  TempTree t;
  InstallSetting s;
  s.places = {t.Root() + "/system", t.Root() + "/menu", t.Root() + "/desktop"};
  s.currentFolder = t.Folder("shared");
  t.File("shared/TV0.EXE", std::string(1000, 'x'));
  RunInstall(1, s);
  const std::string info = LnkInfo(s.currentFolder + "/Tirvano4.lnk");
  EXPECT_NE(std::string::npos, info.find("File size\t\t\t: 1000 bytes")) << info;
  EXPECT_NE(std::string::npos, info.find("Local path\t\t\t: C:\\Tavu\\Tirvano\\Tv0.exe")) << info;

  // A folder without TV0.EXE gets no shortcut.
  t.Folder("plain");
  s.currentFolder = t.Root() + "/plain";
  RunInstall(1, s);
  EXPECT_FALSE(std::filesystem::exists(s.currentFolder + "/Tirvano4.lnk"));
}

}  // namespace
}  // namespace tv::installer
