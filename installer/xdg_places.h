#pragma once
// Where shortcuts go on a freedesktop.org desktop (XDG Base Directory and
// xdg-user-dirs), read from the environment.
#include <optional>
#include <string>

namespace tv::installer {

struct ShortcutPlaces {
  // The applications folder every user's menu reads: the first of
  // $XDG_DATA_DIRS (/usr/local/share by default) + "/applications".
  std::string systemMenu;
  // The operator's own: $XDG_DATA_HOME (~/.local/share) + "/applications".
  std::string userMenu;
  // The operator's desktop folder: XDG_DESKTOP_DIR of
  // $XDG_CONFIG_HOME/user-dirs.dirs (~/.config), else ~/Desktop; empty when
  // that file sets it to the home folder itself (no desktop).
  std::string desktop;
};

// The places for the operator whose home folder is `home`.
ShortcutPlaces ShortcutPlacesFor(const std::string& home);

// The value of XDG_DESKTOP_DIR in the text of a user-dirs.dirs file, with
// $HOME replaced and no final "/"; none when the file does not set it.
std::optional<std::string> DesktopDirFromUserDirs(const std::string& text, const std::string& home);

}  // namespace tv::installer
