#pragma once
// Whole-file operations of the data folder and the output folders.
#include <string>

namespace tv {

// Creates every missing folder of `path` whose name ends after position
// `from`; the last component only with includeLast. True when they exist.
bool MakeFolders(const std::string& path, size_t from, bool includeLast);

// Copies a file keeping its time of last change; the target's read-only
// attribute is cleared first. With failIfExists an existing target stays.
bool CopyFileTo(const std::string& source, const std::string& target, bool failIfExists);
// The same, creating the target's folders first.
bool CopyFileToNewFolders(const std::string& source, const std::string& target, bool failIfExists);

// Clears the read-only attribute, then deletes.
bool DeleteFile(const std::string& path);

// -1, 0 or 1 by the time of the last change, then by the size; a missing
// file counts as the oldest.
int CompareFileDates(const std::string& a, const std::string& b);

}  // namespace tv
