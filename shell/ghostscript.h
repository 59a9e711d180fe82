#pragma once
#include <string>

namespace tv {

// The installed Ghostscript: the console program's full path, or with
// wantVersion its version (the name of its folder under
// /usr/share/ghostscript). Returns false and an empty text when none is
// installed.
bool FindGhostscript(std::string& out, bool wantVersion);

// The version text for display, empty when none is installed.
std::string GhostscriptVersion();

}  // namespace tv
