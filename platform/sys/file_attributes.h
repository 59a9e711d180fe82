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

// What changes whenever a file's bytes change, whoever writes them: its
// size, the times of its last change of data (which a program can set
// back) and of its last change of any kind (which it cannot), in
// nanoseconds, and its inode. All -1 when the file is missing.
struct FileStamp {
  int64_t size = -1, modified = -1, changed = -1, inode = -1;
  bool operator==(const FileStamp& o) const {
    return size == o.size && modified == o.modified && changed == o.changed && inode == o.inode;
  }
  bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
FileStamp StampOf(const std::string& path);

bool IsReadOnly(const std::string& path);
bool SetReadOnly(const std::string& path);    // removes every write bit
bool ClearReadOnly(const std::string& path);  // gives the owner the write bit

bool Remove(const std::string& path);  // a file
bool Rename(const std::string& from, const std::string& to);

}  // namespace tv::sys
