#pragma once
// The applications-menu entry and the desktop shortcut of the program.
#include <string>

#include "installer/xdg_places.h"

namespace tv::installer {

// How a shortcut was made: not at all, with the entry built for the paths
// (1), or with the stored entry (2) when the built one could not be made.
enum class Method { None = 0, Built = 1, Stored = 2 };

// Writes the entry that starts `program` in `folder` to `path`, trying the
// built entry first and the stored one second. A desktop shortcut is made
// executable, as desktops ask of a launcher they trust.
Method MakeShortcut(const std::string& path, const std::string& program, const std::string& folder,
                    bool executable);

struct ShortcutsMade {
  Method menu = Method::None;
  Method desktop = Method::None;
  bool forUser = false;  // made in the operator's own folders, not for every user
};

// The menu entry goes into the group folder of the system applications
// folder when it can be made there (it is not writable for an ordinary
// operator); otherwise the operator's own menu entry and desktop shortcut
// are made. The group folder is created when missing.
ShortcutsMade MakeShortcuts(const ShortcutPlaces& places, const std::string& program, const std::string& folder);

}  // namespace tv::installer
