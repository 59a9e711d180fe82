/*
 * Works out where shortcuts go following the XDG conventions. The system menu comes from the first
 * XDG_DATA_DIRS entry and the user menu from XDG_DATA_HOME. The desktop comes from the
 * XDG_DESKTOP_DIR line of user-dirs.dirs in XDG_CONFIG_HOME. Each of these falls back to a
 * home-based or fixed default.
 */
#include "installer/xdg_places.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tv::installer {
namespace {

// An absolute path from the environment, or the fallback (relative values
// are ignored, as the XDG Base Directory rules ask).
std::string EnvFolder(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : fallback;
}

std::string FirstDataDir() {
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // Only the first entry of the colon-separated list counts; an empty or relative one falls back
  // to /usr/local/share.
  std::string first = dirs ? std::string(dirs).substr(0, std::string(dirs).find(':')) : "";
  return !first.empty() && first[0] == '/' ? first : "/usr/local/share";
}

std::string WithoutFinalSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::optional<std::string> DesktopDirFromUserDirs(const std::string& text, const std::string& home) {
  std::istringstream lines(text);
  std::string line;
  std::optional<std::string> found;
  const std::string key = "XDG_DESKTOP_DIR=";
  while (std::getline(lines, line)) {
    size_t start = line.find_first_not_of(" \t");
    // Leading blanks are skipped and lines for other keys are ignored; when several valid
    // XDG_DESKTOP_DIR lines appear, the last one wins.
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    // The file's own form: a double-quoted path, absolute or "$HOME/...".
    if (value.size() < 2 || value.front() != '"') continue;
    std::string path;
    for (size_t i = 1; i < value.size() && value[i] != '"'; ++i) {
      // A backslash makes the next character literal.
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      path += value[i];
    }
    // "$HOME/Área" becomes the home folder followed by "/Área"; "$HOMEX" is left alone and then
    // rejected as relative.
    if (path.compare(0, 5, "$HOME") == 0 && (path.size() == 5 || path[5] == '/')) path = home + path.substr(5);
    if (!path.empty() && path[0] == '/') found = WithoutFinalSlash(path);
  }
  return found;
}

ShortcutPlaces ShortcutPlacesFor(const std::string& home) {
  ShortcutPlaces places;
  places.systemMenu = WithoutFinalSlash(FirstDataDir()) + "/applications";
  places.userMenu = WithoutFinalSlash(EnvFolder("XDG_DATA_HOME", home + "/.local/share")) + "/applications";
  // A missing file gives empty text and so the fallback below.
  std::ifstream userDirs(EnvFolder("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
  std::stringstream text;
  text << userDirs.rdbuf();
  std::optional<std::string> desktop = DesktopDirFromUserDirs(text.str(), home);
  // With no entry the desktop is home/Desktop. An entry equal to the home folder leaves it empty,
  // and then no desktop shortcut is made.
  places.desktop = !desktop ? home + "/Desktop" : *desktop == home ? "" : *desktop;
  return places;
}

}  // namespace tv::installer
