/*
 * Thin wrappers over stat, lstat, chmod, unlink and rename, each asking about or changing one path
 * and giving -1 or false when the call fails. Times are whole nanoseconds built from the seconds
 * and nanoseconds parts of stat's timestamps.
 */
#include "platform/sys/file_attributes.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::sys {
namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool Stat(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

}  // namespace

bool Exists(const std::string& path) {
  struct stat st;
  return Stat(path, st);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return Stat(path, st) && S_ISDIR(st.st_mode);
}

bool IsLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int64_t FileSize(const std::string& path) {
  struct stat st;
  return Stat(path, st) ? static_cast<int64_t>(st.st_size) : -1;
}

int64_t ModifiedTime(const std::string& path) {
  struct stat st;
  if (!Stat(path, st)) return -1;
  // For example 2 seconds and 500 nanoseconds give 2000000500.
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

FileStamp StampOf(const std::string& path) {
  struct stat st;
  if (!Stat(path, st)) return {};
  return {static_cast<int64_t>(st.st_size),
          static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec,
          static_cast<int64_t>(st.st_ino)};
}

bool IsReadOnly(const std::string& path) {
  struct stat st;
  return Stat(path, st) && (st.st_mode & kWriteBits) == 0;
}

bool SetReadOnly(const std::string& path) {
  struct stat st;
  // The 07777 mask keeps only permission bits, dropping the file-type bits that st_mode also
  // carries, since chmod takes a mode alone.
  return Stat(path, st) && ::chmod(path.c_str(), st.st_mode & ~kWriteBits & 07777) == 0;
}

bool ClearReadOnly(const std::string& path) {
  struct stat st;
  // Only the owner's write bit is added; group and others keep what they had.
  return Stat(path, st) && ::chmod(path.c_str(), (st.st_mode | S_IWUSR) & 07777) == 0;
}

bool Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace tv::sys
