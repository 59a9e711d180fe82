#pragma once
// Windows shortcut files (.lnk) in the published Shell Link Binary File
// Format, for Windows workstations that share the data folder: a header,
// the target's item-ID list, the LinkInfo block with the local path,
// the relative path, the working folder and an empty extra-data block;
// strings in the ANSI code page.
#include <cstdint>
#include <string>

namespace tv::installer {

struct ShellLinkTarget {
  std::string path;           // "C:\Tavu\Tirvano\Tv0.exe": drive, folders, file
  std::string workingFolder;  // "C:\Tavu\Tirvano"
  uint32_t fileSize = 0;
  int64_t time = 0;  // creation, access and write time, seconds since 1970 UTC
};

// The bytes of the shortcut. The relative path is the target's folders and
// file name in upper case after "..\..\", as from a profile's desktop.
std::string ShellLinkBytes(const ShellLinkTarget& target);

}  // namespace tv::installer
