// One run of the installer: modes, the shipped data files, where the
// shortcuts go and the closing message.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <vector>

#include "installer/desktop_entry.h"
#include "installer/install_run.h"
#include "tests/installer/temp_tree.h"

namespace tv::installer {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempTree;

// Tests compare these texts whole. Each note starts with a newline so it can be appended to one of
// the first two.
const char kDone[] = "Instalação do Tirvano4 concluída.";
const char kDoneForMaria[] = "Instalação do Tirvano4 concluída para maria.";
const char kMenuOnly[] = "\nFoi criado um atalho no menu Iniciar - Programas - Quelba.";
const char kDesktopOnly[] = "\nFoi criado um atalho na área de trabalho.";
const char kNoShortcut[] = "\nNão foi possível criar os atalhos.";

// An operator "maria" started in <root>/start; the system menu folder is
// not usable unless a test makes its parent.
InstallSetting SettingIn(const TempTree& t) {
  // Only the start folder exists. The product, menu and desktop folders are just paths under the
  // temporary root until a test makes them, so a missing folder stands for a place that cannot be
  // used.
  InstallSetting s;
  s.currentFolder = t.Folder("start");
  s.productFolder = t.Root() + "/home/Tavu/Tirvano";
  s.userName = "maria";
  s.places.systemMenu = t.Root() + "/system/share/applications";
  s.places.userMenu = t.Root() + "/home/.local/share/applications";
  s.places.desktop = t.Root() + "/home/Desktop";
  return s;
}

// An entry goes into a Quelba subfolder of whichever menu folder is used, matching the menu named
// in the closing text.
const std::string kMenuEntry = "/Quelba/Tirvano4.desktop";

TEST(InstallerMode, IsTheLeadingIntegerOfTheCommandLine) {
  struct Case {
    std::vector<const char*> argv;
    int mode;
  };
  // The mode is the leading integer of the first argument. No argument or no leading digits gives
  // 0, "5x" gives 5, a minus sign is kept, and a value past the int range is clamped to INT_MAX.
  const Case cases[] = {{{"installer"}, 0},       {{"installer", "abc"}, 0}, {{"installer", "1"}, 1},
                        {{"installer", "-2"}, -2}, {{"installer", "5x"}, 5},  {{"installer", "99999999999"}, INT_MAX}};
  for (const Case& c : cases)
    EXPECT_EQ(c.mode, ModeOf(static_cast<int>(c.argv.size()), c.argv.data())) << c.argv.back();
}

TEST(InstallerRun, UpdateAndNegativeModesOnlyReport) {
  struct Case {
    int mode;
    std::string caption, text;
  };
  // Modes 2 and 5 are titled as updates, and -1 as an install that reports no shortcuts. In all
  // three, the shipped .DA2 stays, no .DAT appears, and no product or menu folder is made, even
  // though a program and a desktop folder exist.
  const Case cases[] = {{2, "Atualizador", kDone},
                        {5, "Atualizador", kDone},
                        {-1, "Instalador", std::string(kDone) + kNoShortcut}};
  for (const Case& c : cases) {
    TempTree t;
    InstallSetting s = SettingIn(t);
    t.File("start/F31R0.DA2", "shipped");
    t.File("start/tv0", "");
    t.Folder("home/Desktop");
    ClosingMessage m = RunInstall(c.mode, s);
    EXPECT_EQ(c.caption, m.caption) << c.mode;
    EXPECT_EQ(c.text, m.text) << c.mode;
    EXPECT_TRUE(fs::exists(s.currentFolder + "/F31R0.DA2")) << c.mode;
    EXPECT_FALSE(fs::exists(s.currentFolder + "/F31R0.DAT")) << c.mode;
    EXPECT_FALSE(fs::exists(s.productFolder)) << c.mode;
    EXPECT_FALSE(fs::exists(s.places.userMenu)) << c.mode;
  }
}

TEST(InstallerRun, ClosingMessageTellsWhichShortcutsWereMade) {
  struct Case {
    const char* name;
    bool systemUsable, desktop, userMenuBlocked, program;
    std::string text;
  };
  // Each case sets up places: a system/share folder makes the system menu usable, a plain file at
  // .local/share blocks the user menu folder, and without tv0 no entry is written anywhere.
  const Case cases[] = {
      {"for every user", true, true, false, true, std::string(kDone) + kMenuOnly},
      {"for the operator", false, true, false, true, kDoneForMaria},
      {"no desktop folder", false, false, false, true, std::string(kDoneForMaria) + kMenuOnly},
      {"menu folder blocked", false, true, true, true, std::string(kDoneForMaria) + kDesktopOnly},
      {"nothing possible", false, false, true, true, std::string(kDoneForMaria) + kNoShortcut},
      {"no program file", true, true, false, false, std::string(kDone) + kNoShortcut},
  };
  for (const Case& c : cases) {
    TempTree t;
    InstallSetting s = SettingIn(t);
    if (c.systemUsable) t.Folder("system/share");
    if (c.desktop) t.Folder("home/Desktop");
    if (c.userMenuBlocked) t.File("home/.local/share", "a file where a folder should be");
    if (c.program) t.File("start/tv0", "");
    EXPECT_EQ(c.text, RunInstall(1, s).text) << c.name;
    // The system menu entry exists only when that place is usable and the program file is present.
    EXPECT_EQ(c.systemUsable && c.program, fs::exists(s.places.systemMenu + kMenuEntry)) << c.name;
  }
}

TEST(InstallerRun, ShortcutsStartTheProgramInTheInstallationFolder) {
  TempTree t;
  InstallSetting s = SettingIn(t);
  t.Folder("home/Desktop");
  t.File("start/tv0", "");
  RunInstall(1, s);
  const std::string menu = ReadFile(s.places.userMenu + kMenuEntry);
  // Exec and Path are checked as whole lines, built from the start folder where tv0 lies.
  EXPECT_NE(std::string::npos, menu.find("\nExec=" + s.currentFolder + "/tv0\n")) << menu;
  EXPECT_NE(std::string::npos, menu.find("\nPath=" + s.currentFolder + "\n")) << menu;
  EXPECT_EQ(menu, ReadFile(s.places.desktop + "/Tirvano4.desktop"));
  auto exec = fs::perms::owner_exec;
  // The desktop copy is made executable by its owner, while the menu copy is not.
  EXPECT_EQ(exec, fs::status(s.places.desktop + "/Tirvano4.desktop").permissions() & exec);
  EXPECT_EQ(fs::perms::none, fs::status(s.places.userMenu + kMenuEntry).permissions() & exec);
}

TEST(InstallerRun, PathsNoEntryCanHoldGetTheStoredEntry) {
  TempTree t;
  InstallSetting s = SettingIn(t);
  // A newline in the folder means DesktopEntryText gives no entry, so the installer writes
  // StoredDesktopEntry in both places and adds the "Método 2" note.
  s.currentFolder = t.Folder("line\nbreak");
  t.File("line\nbreak/tv0", "");
  t.Folder("home/Desktop");
  EXPECT_EQ(std::string(kDoneForMaria) + "\nMétodo 2", RunInstall(1, s).text);
  EXPECT_EQ(StoredDesktopEntry(), ReadFile(s.places.userMenu + kMenuEntry));
  EXPECT_EQ(StoredDesktopEntry(), ReadFile(s.places.desktop + "/Tirvano4.desktop"));
}

TEST(InstallerRun, ShippedFilesBecomeRecordFilesWithoutOverwritingAny) {
  TempTree t;
  InstallSetting s = SettingIn(t);
  t.File("start/F31R0.DA2", "shipped items");
  t.File("start/F16R0.DA2", "shipped workers");
  // F16R0.DA2 meets f16r0.dat, which counts as an existing record file, so nothing is copied over
  // it, yet the .DA2 is still removed. F31R0.DA2 has no record file, so it becomes F31R0.DAT.
  t.File("start/f16r0.dat", "the office's workers");  // any case counts
  fs::create_symlink(t.Root() + "/gone", s.currentFolder + "/BAD.DA2");  // cannot be read
  ClosingMessage m = RunInstall(1, s);
  EXPECT_EQ("shipped items", ReadFile(s.currentFolder + "/F31R0.DAT"));
  EXPECT_EQ("the office's workers", ReadFile(s.currentFolder + "/f16r0.dat"));
  EXPECT_FALSE(fs::exists(s.currentFolder + "/F16R0.DAT"));
  EXPECT_FALSE(fs::exists(s.currentFolder + "/F31R0.DA2"));
  EXPECT_FALSE(fs::exists(s.currentFolder + "/F16R0.DA2"));
  // A copy that fails keeps its shipped file and says so.
  EXPECT_TRUE(fs::is_symlink(s.currentFolder + "/BAD.DA2"));
  // `symlink_status` makes even a dangling link named BAD.DAT count as existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(s.currentFolder + "/BAD.DAT")));
  // The notes follow in order: no shortcuts, since there is no tv0 here, then the failed copy.
  EXPECT_EQ(std::string(kDone) + kNoShortcut + "\nNão foi possível criar BAD.DAT; BAD.DA2 foi mantido.", m.text);
}

// Started outside the product folder, mode 0 only creates that folder. The shipped files stay
// where they are and nothing is converted.
TEST(InstallerRun, ModeZeroWorksInTheProductFolderOnly) {
  TempTree t;
  InstallSetting s = SettingIn(t);
  t.File("start/F31R0.DA2", "shipped");
  RunInstall(0, s);
  EXPECT_TRUE(fs::is_directory(s.productFolder));  // made when missing
  EXPECT_TRUE(fs::exists(s.currentFolder + "/F31R0.DA2"));
  EXPECT_FALSE(fs::exists(s.productFolder + "/F31R0.DAT"));

  t.File("home/Tavu/Tirvano/F31R0.DA2", "shipped");
  t.File("home/Tavu/Tirvano/tv0", "");
  // Run from inside the product folder, the files there are converted and the user menu entry is
  // made. No desktop folder exists, which gives the menu-only note.
  s.currentFolder = s.productFolder;
  EXPECT_EQ(std::string(kDoneForMaria) + kMenuOnly, RunInstall(0, s).text);
  EXPECT_EQ("shipped", ReadFile(s.productFolder + "/F31R0.DAT"));
  EXPECT_NE(std::string::npos, ReadFile(s.places.userMenu + kMenuEntry).find("\nPath=" + s.productFolder + "\n"));
}

// With installedData and installedProgram set, shipped files are copied from the installed data
// folder into the product folder and the originals stay. An existing record file wins, and the
// entry runs the installed program with the product folder as Path.
TEST(InstallerRun, InstalledPackageFillsTheProductFolderAndKeepsItsFiles) {
  TempTree t;
  InstallSetting s = SettingIn(t);
  s.installedData = t.Folder("usr/share/tirvano");
  s.installedProgram = t.File("usr/bin/tv0", "");
  t.File("usr/share/tirvano/F31R0.DA2", "shipped items");
  t.File("usr/share/tirvano/F00R0.DA2", "shipped employers");
  t.File("home/Tavu/Tirvano/F00R0.DAT", "the office's employers");
  t.Folder("home/Desktop");
  EXPECT_EQ(kDoneForMaria, RunInstall(0, s).text);
  EXPECT_EQ("shipped items", ReadFile(s.productFolder + "/F31R0.DAT"));
  EXPECT_EQ("the office's employers", ReadFile(s.productFolder + "/F00R0.DAT"));
  EXPECT_TRUE(fs::exists(s.installedData + "/F31R0.DA2"));
  const std::string entry = ReadFile(s.places.desktop + "/Tirvano4.desktop");
  EXPECT_NE(std::string::npos, entry.find("\nExec=" + s.installedProgram + "\n")) << entry;
  EXPECT_NE(std::string::npos, entry.find("\nPath=" + s.productFolder + "\n")) << entry;
}

}  // namespace
}  // namespace tv::installer
