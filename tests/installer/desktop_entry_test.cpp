// Desktop entries: what desktop-file-validate accepts, the stored entry,
// and where the operator's desktop folder is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "installer/desktop_entry.h"
#include "installer/xdg_places.h"
#include "tests/installer/temp_tree.h"

namespace tv::installer {
namespace {

using test::TempTree;

// desktop-file-validate's verdict on an entry: empty when it is valid.
std::string ValidatorComplaints(const std::string& text) {
  // When the validator is missing, the returned text is not empty, so each test that expects an
  // empty verdict fails instead of passing without a check.
  if (!test::HasProgram("desktop-file-validate")) return "desktop-file-validate is not installed (desktop-file-utils)";
  TempTree t;
  std::string path = t.File("Tirvano4.desktop", text);
  int status = 0;
  // The path reaches the shell inside single quotes, and the exit status comes back through
  // `status`.
  std::string output = test::RunCommand("desktop-file-validate '" + path + "'", status);
  // A zero status with no output gives the empty verdict; any output, including a warning printed
  // with status 0, is returned as the complaint.
  return status == 0 && output.empty() ? "" : output;
}

TEST(DesktopEntry, StartsTheProgramInItsFolder) {
  // Every key and its order are fixed. Exec and Path are the two arguments written unquoted,
  // because neither holds a space or a character that needs escaping. `value()` throws if no entry
  // was made.
  EXPECT_EQ(
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Version=1.4\n"
      "Name=Tirvano4\n"
      "GenericName=Folha de pagamento\n"
      "Comment=Departamento pessoal e folha de pagamento\n"
      "Exec=/usr/bin/tv0\n"
      "Path=/home/maria/Tavu/Tirvano\n"
      "Icon=tirvano\n"
      "Terminal=false\n"
      "Categories=Office;Finance;\n",
      DesktopEntryText("/usr/bin/tv0", "/home/maria/Tavu/Tirvano").value());
}

TEST(DesktopEntry, AnyPrintablePathGivesAValidEntry) {
  struct Case {
    const char *program, *folder, *exec;
  };
  // A path with a space is put in double quotes. Inside the quotes, a double quote, backquote, `$`
  // or backslash gets a backslash, and that backslash is doubled again by the value's own
  // escaping, so `\` becomes four backslashes and `"` becomes `\\"`. `%` is doubled because Exec
  // reads it as a field code.
  const Case cases[] = {
      {"/opt/Tavu Sistemas/tv0", "/home/joão/Folha 2025", R"(Exec="/opt/Tavu Sistemas/tv0")"},
      {"/srv/a\"b`c$d\\e/tv0", "/srv/a\"b`c$d\\e", R"(Exec="/srv/a\\"b\\`c\\$d\\\\e/tv0")"},
      {"/srv/100%/tv0", "/srv/100%", R"(Exec="/srv/100%%/tv0")"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> entry = DesktopEntryText(c.program, c.folder);
    ASSERT_TRUE(entry) << c.program;
    // The newlines on both sides make the match a whole line, so a prefix or a longer Exec value
    // cannot pass.
    EXPECT_NE(std::string::npos, entry->find(std::string("\n") + c.exec + "\n")) << *entry;
    EXPECT_EQ("", ValidatorComplaints(*entry)) << *entry;
  }
}

TEST(DesktopEntry, PathsAnEntryCannotHoldGiveNone) {
  // A newline or tab in either path, or bytes that are not UTF-8, give no entry at all instead of
  // an escaped one.
  EXPECT_FALSE(DesktopEntryText("/srv/line\nbreak/tv0", "/srv"));
  EXPECT_FALSE(DesktopEntryText("/srv/tv0", "/srv/tab\there"));
  EXPECT_FALSE(DesktopEntryText("/srv/\xE9t\xE9/tv0", "/srv"));  // Latin-1, not UTF-8
}

TEST(DesktopEntry, StoredEntryIsThePackagesEntryByteForByte) {
  const std::string file = test::ReadFile(TV_DESKTOP_ENTRY_FILE);
  // This stops the test at once when the packaged file is missing or empty, so two empty strings
  // cannot compare equal.
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file, StoredDesktopEntry());
  EXPECT_EQ("", ValidatorComplaints(StoredDesktopEntry()));
}

TEST(XdgPlaces, DesktopFolderComesFromUserDirs) {
  struct Case {
    const char* text;
    std::optional<std::string> folder;
  };
  // `$HOME` at the start of the quoted value is replaced by the home passed in, and a trailing
  // slash is dropped ("$HOME/" gives the home itself). `$HOMEX`, an unquoted relative value or no
  // matching line give no folder. Comment lines, other keys and leading spaces are skipped.
  const Case cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Área de Trabalho\"\n", "/home/maria/Área de Trabalho"},
      {"# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n  XDG_DESKTOP_DIR=\"/srv/mesa/\"\n", "/srv/mesa"},
      {"XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/maria"},
      {"XDG_DESKTOP_DIR=\"$HOMEX/Desktop\"\n", std::nullopt},
      {"XDG_DESKTOP_DIR=relative\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(c.folder, DesktopDirFromUserDirs(c.text, "/home/maria")) << c.text;
}

// These variables belong to the whole process, so the test unsets each one it set before it ends.
TEST(XdgPlaces, FoldersFollowTheEnvironment) {
  TempTree t;
  t.File("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Mesa\"\n");
  ::setenv("XDG_DATA_DIRS", "/opt/share:/usr/share", 1);
  ::setenv("XDG_DATA_HOME", (t.Root() + "/data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (t.Root() + "/config").c_str(), 1);
  ShortcutPlaces places = ShortcutPlacesFor("/home/maria");
  // With XDG_DATA_DIRS set, the system menu folder is built from its first entry only.
  EXPECT_EQ("/opt/share/applications", places.systemMenu);
  EXPECT_EQ(t.Root() + "/data/applications", places.userMenu);
  EXPECT_EQ("/home/maria/Mesa", places.desktop);

  ::unsetenv("XDG_DATA_DIRS");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("XDG_CONFIG_HOME", (t.Root() + "/none").c_str(), 1);
  // With no variables and no user-dirs file, the defaults apply: /usr/local/share, .local/share
  // under the home, and Desktop under the home.
  places = ShortcutPlacesFor("/home/maria");
  EXPECT_EQ("/usr/local/share/applications", places.systemMenu);
  EXPECT_EQ("/home/maria/.local/share/applications", places.userMenu);
  EXPECT_EQ("/home/maria/Desktop", places.desktop);

  // The file goes into the folder that XDG_CONFIG_HOME now names, so the next call reads it.
  t.File("none/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/\"\n");  // no desktop
  EXPECT_EQ("", ShortcutPlacesFor("/home/maria").desktop);
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace tv::installer
