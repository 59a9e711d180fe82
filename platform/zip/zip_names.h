#pragma once
// The names the zip library packs and the entry names it accepts back.
#include <string>
#include <vector>

namespace tv::zip {

// "*.DAT;*.dat" → {"*.DAT", "*.dat"}; empty parts are dropped.
std::vector<std::string> SplitMasks(const std::string& masks);

// Windows-style masks ("*" and "?"), any letter case; "*.*" matches every name.
bool MatchesAnyMask(const std::string& name, const std::vector<std::string>& masks);

// An entry name stays inside the folder it is unpacked into: relative, "/"
// between parts, no empty, "." or ".." part, no backslash, drive or control
// character. A final "/" marks a folder.
bool IsSafeEntryName(const std::string& name);

}  // namespace tv::zip
