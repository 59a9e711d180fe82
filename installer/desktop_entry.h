#pragma once
// Desktop entries (freedesktop.org Desktop Entry Specification 1.4) that
// start the program in its product folder: the applications-menu entry and
// the desktop shortcut.
#include <optional>
#include <string>

namespace tv::installer {

// The entry that starts `program` with `folder` as its working folder.
// Empty when a path cannot be written into an entry (a control character or
// text that is not UTF-8).
std::optional<std::string> DesktopEntryText(const std::string& program, const std::string& folder);

// The stored entry kept inside the installer, written byte for byte when the
// entry above cannot be made: it starts the program found on the search path
// in the product folder of whoever opens it. The same file is the menu entry
// of the package.
std::string StoredDesktopEntry();

}  // namespace tv::installer
