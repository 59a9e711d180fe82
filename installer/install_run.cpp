/*
 * Gathers what an installer run needs from the machine and then performs the run. The run picks
 * the target folder by mode, turns shipped data files into record files, and writes a Windows
 * shortcut when the folder holds the Windows program. It then makes the menu and desktop entries
 * and builds the closing message from what succeeded. RunInstall reads the machine only through
 * the setting that SettingOfThisProcess gathers and through the file system.
 */
#include "installer/install_run.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "installer/product.h"
#include "installer/shell_link.h"
#include "installer/shipped_data.h"
#include "installer/shortcuts.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/sys/system_info.h"

namespace tv::installer {
namespace {

namespace fs = std::filesystem;

constexpr size_t kUserNameLimit = 100;

// Resolves the path as far as it exists, so two spellings of the same folder compare equal; on an
// error the path comes back unchanged.
std::string Canonical(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(path, ec);
  return ec ? path : p.string();
}

// The program file the shortcuts start: the one in the installation folder,
// else the package's own; empty when there is none.
std::string ProgramFile(const std::string& folder, const InstallSetting& s) {
  const std::string inFolder = folder + "/" + kProgramFile;
  if (sys::Exists(inFolder)) return inFolder;
  return !s.installedProgram.empty() && sys::Exists(s.installedProgram) ? s.installedProgram : "";
}

// A folder that also holds the Windows program is shared with Windows
// workstations: it gets their shortcut to the program in their product
// folder, for them to copy to their desktops.
void MakeWindowsShortcut(const std::string& folder) {
  const std::string program = sys::ResolveCase(folder + "/" + kWindowsProgramFile);
  if (!sys::Exists(program) || sys::IsDirectory(program)) return;
  ShellLinkTarget target;
  target.path = std::string(kWindowsProductFolder) + "\\" + kWindowsProgramFile;
  target.workingFolder = kWindowsProductFolder;
  target.fileSize = static_cast<uint32_t>(sys::FileSize(program));
  // The division turns the modification time into the whole seconds that ShellLinkTarget.time
  // holds.
  target.time = sys::ModifiedTime(program) / 1000000000;
  const std::string bytes = ShellLinkBytes(target);
  std::ofstream(folder + "/" + kDisplayName + ".lnk", std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Completed(const std::string& user) {
  std::string text = std::string("Instalação do ") + kDisplayName + " concluída";
  return text + (user.empty() ? "." : " para " + user + ".");
}

// A line is added only when exactly one of the two shortcuts, or neither, was made; "Método 2" is
// appended whenever either one used the stored entry.
std::string ShortcutLines(const ShortcutsMade& made) {
  bool menu = made.menu != Method::None, desktop = made.desktop != Method::None;
  std::string text;
  if (menu && !desktop) text = "\nFoi criado um atalho no menu Iniciar - Programas - Quelba.";
  if (desktop && !menu) text = "\nFoi criado um atalho na área de trabalho.";
  if (!menu && !desktop) text = "\nNão foi possível criar os atalhos.";
  if (made.menu == Method::Stored || made.desktop == Method::Stored) text += "\nMétodo 2";
  return text;
}

// Each failed name ends in "DA2", so dropping its last three characters and adding "DAT" names the
// record file: "EMP.DA2" is reported as "EMP.DAT".
std::string KeptLines(const std::vector<std::string>& failed) {
  std::string text;
  for (const std::string& name : failed)
    text += "\nNão foi possível criar " + name.substr(0, name.size() - 3) + "DAT; " + name + " foi mantido.";
  return text;
}

}  // namespace

InstallSetting SettingOfThisProcess() {
  InstallSetting s;
  const std::string home = sys::HomeFolder();
  s.currentFolder = sys::CurrentFolder();
  s.productFolder = home + "/" + kProductFolder;
  s.userName = sys::UserName().substr(0, kUserNameLimit);
  std::error_code ec;
  fs::path bin = sys::ProgramFolder();
  // An installed package is recognised by a share/tirvano folder beside the parent of the
  // program's own folder. Only then are the data and program paths filled; otherwise both stay
  // empty.
  fs::path data = bin.parent_path() / "share" / "tirvano";
  if (!bin.empty() && fs::is_directory(data, ec)) {
    s.installedData = data.string();
    s.installedProgram = (bin / kProgramFile).string();
  }
  s.places = ShortcutPlacesFor(home);
  return s;
}

int ModeOf(int argc, const char* const* argv) {
  if (argc < 2) return 0;
  // Non-numeric text gives 0. The clamp keeps a huge value such as "99999999999" inside int as
  // INT_MAX, which still counts as an update.
  long mode = std::strtol(argv[1], nullptr, 10);
  return mode > INT_MAX ? INT_MAX : mode < INT_MIN ? INT_MIN : static_cast<int>(mode);
}

ClosingMessage RunInstall(int mode, const InstallSetting& s) {
  if (mode >= 2) return {"Atualizador", Completed("")};
  // Passing an empty ShortcutsMade makes the message say that the shortcuts could not be made.
  if (mode < 0) return {"Instalador", Completed("") + ShortcutLines({})};
  const std::string folder = mode == 0 ? s.productFolder : s.currentFolder;
  if (mode == 0) {
    std::error_code ec;
    // Errors are ignored here; the package-data step below checks that the folder exists before
    // copying into it.
    fs::create_directories(folder, ec);
  }
  std::vector<std::string> failed;
  // Files of the current folder are converted and removed only when it is the target folder:
  // always in mode 1, and in mode 0 only when the installer was started inside the product folder.
  if (Canonical(s.currentFolder) == Canonical(folder))
    failed = ConvertShippedFiles(s.currentFolder, folder, Source::Consumed);
  // The package's data files are copied but kept, and their failures join those from the current
  // folder.
  if (!s.installedData.empty() && sys::IsDirectory(folder))
    for (const std::string& name : ConvertShippedFiles(s.installedData, folder, Source::Kept))
      failed.push_back(name);
  MakeWindowsShortcut(folder);
  const std::string program = ProgramFile(folder, s);
  ShortcutsMade made;
  // Without a program file no shortcut is attempted, and the message then reports that none could
  // be made.
  if (!program.empty()) made = MakeShortcuts(s.places, program, folder);
  // The operator's name appears only when the shortcuts went into the operator's own folders.
  std::string user = made.forUser ? s.userName : "";
  return {"Instalador", Completed(user) + ShortcutLines(made) + KeptLines(failed)};
}

}  // namespace tv::installer
