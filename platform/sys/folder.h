#pragma once
// Folders: creation, enumeration with Windows-style masks, copies that keep
// the time of the last change, and the folders the program starts from.
// Paths use "/".
#include <cstdint>
#include <string>
#include <vector>

namespace tv::sys {

struct FolderEntry {
  std::string name;  // without the folder
  bool isDirectory = false;  // also a link that leads to a folder
  bool isLink = false;       // a symbolic link, whatever it leads to
};

enum class Case { Sensitive, Insensitive };

// "*" any run of characters, "?" one character, anything else itself; "*.*"
// matches every name, as on Windows. Case-insensitive for ASCII letters.
bool MatchesMask(const std::string& name, const std::string& mask,
                 Case sensitivity = Case::Insensitive);

// The entries of `folder` whose names match `mask`, sorted by name, without
// "." and "..". A folder that cannot be read gives none.
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& mask = "*",
                                    Case sensitivity = Case::Insensitive);

// Creates one folder (0770: the office's group may use it, nobody else);
// true when it exists afterwards.
bool MakeFolder(const std::string& path);
bool RemoveEmptyFolder(const std::string& path);

// Copies contents, permissions and times. With failIfExists an existing
// target is left alone and the copy fails.
bool CopyFile(const std::string& source, const std::string& target, bool failIfExists);

// Gives every file below `folder` (itself included) `fileMode` and every
// folder `folderMode`; links are neither followed nor changed. True when
// every change succeeded.
bool SetTreeModes(const std::string& folder, unsigned fileMode, unsigned folderMode);

// Bytes free for the user on the file system of `path`; -1 when unknown.
int64_t FreeBytes(const std::string& path);

// The system temporary folder without a final "/", empty when there is none.
std::string TempFolder();
// The current working folder, empty when it cannot be read.
std::string CurrentFolder();

// The path as it exists on disk when its components differ only in case from
// the given ones ("F00R0.DAT" finds "f00r0.dat"); components that exist in no
// case are kept as given.
std::string ResolveCase(const std::string& path);

}  // namespace tv::sys
