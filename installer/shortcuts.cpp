/*
 * Writes desktop entry files for the menu and the desktop, preferring the entry built for the
 * program's paths and falling back to the stored one. MakeShortcuts tries the system menu first.
 * Only when that yields nothing does it write the operator's own menu entry and desktop shortcut,
 * recording which method each one used.
 */
#include "installer/shortcuts.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "installer/desktop_entry.h"
#include "installer/product.h"

namespace tv::installer {
namespace {

namespace fs = std::filesystem;

// The inner block closes the file before its permissions are set. A failed open, write or flush
// returns false, and so does a permission error even though the text was written. The modes are
// 0644, or 0755 when executable.
bool WriteEntry(const std::string& path, const std::string& text, bool executable) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) return false;
  }
  std::error_code ec;
  fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  if (executable) perms |= fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(path, perms, ec);
  return !ec;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

std::string EntryName() { return std::string(kDisplayName) + ".desktop"; }

// The menu entry in the group folder below `applications`.
Method MakeMenuEntry(const std::string& applications, const std::string& program, const std::string& folder) {
  if (applications.empty()) return Method::None;
  const std::string group = applications + "/" + kMenuGroup;
  std::error_code ec;
  fs::create_directories(group, ec);
  // When the group folder could not be created, nothing is written and None is returned.
  return IsFolder(group) ? MakeShortcut(group + "/" + EntryName(), program, folder, false) : Method::None;
}

}  // namespace

Method MakeShortcut(const std::string& path, const std::string& program, const std::string& folder,
                    bool executable) {
  std::optional<std::string> built = DesktopEntryText(program, folder);
  if (built && WriteEntry(path, *built, executable)) return Method::Built;
  // When the built entry fails, because a path cannot be written into it or because the write
  // failed, the stored entry is written to the same path.
  return WriteEntry(path, StoredDesktopEntry(), executable) ? Method::Stored : Method::None;
}

ShortcutsMade MakeShortcuts(const ShortcutPlaces& places, const std::string& program, const std::string& folder) {
  ShortcutsMade made;
  // For every user: only a menu, there is no desktop shared by all users.
  if (IsFolder(fs::path(places.systemMenu).parent_path().string()))
    made.menu = MakeMenuEntry(places.systemMenu, program, folder);
  if (made.menu != Method::None) return made;
  made.forUser = true;
  made.menu = MakeMenuEntry(places.userMenu, program, folder);
  if (IsFolder(places.desktop)) made.desktop = MakeShortcut(places.desktop + "/" + EntryName(), program, folder, true);
  return made;
}

}  // namespace tv::installer
