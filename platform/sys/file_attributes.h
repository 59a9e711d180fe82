#pragma once
// What the file system says about one path, and the small changes made to a
// single file. A file is read-only when nobody may write it (no write bit),
// as the Windows read-only attribute says.
#include <cstdint>
#include <string>

namespace tv::sys {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsLink(const std::string& path);  // a symbolic link, dangling or not
int64_t FileSize(const std::string& path);  // -1 when missing
// Time of the last change in nanoseconds since 1970; -1 when missing.
int64_t ModifiedTime(const std::string& path);

bool IsReadOnly(const std::string& path);
bool SetReadOnly(const std::string& path);    // removes every write bit
bool ClearReadOnly(const std::string& path);  // gives the owner the write bit

bool Remove(const std::string& path);  // a file
bool Rename(const std::string& from, const std::string& to);

}  // namespace tv::sys
