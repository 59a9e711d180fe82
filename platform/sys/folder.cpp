/*
 * Lists, matches, creates, copies and re-permissions files and folders through POSIX calls.
 * ListFolder filters names with the same wildcard matcher MatchesMask uses and counts each folder
 * it opens in the shared I/O counters. SetTreeModes and ResolveCase build on ListFolder to walk a
 * tree and to find path components by case-insensitive name. New folders and copied files get
 * their modes set with chmod or fchmod afterwards, so the umask does not decide them.
 */
#include "platform/sys/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/sys/file_attributes.h"
#include "platform/sys/io_counters.h"

namespace tv::sys {
namespace {

// What the office shares by group; the umask does not narrow it.
constexpr mode_t kNewFolderMode = 0770;
constexpr mode_t kNewFileMode = 0660;

char Fold(char c, Case sensitivity) {
  return sensitivity == Case::Insensitive
             ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
             : c;
}

bool Match(const char* name, const char* mask, Case sensitivity) {
  // Backtracking over the last "*" only: linear enough for file names.
  const char* star = nullptr;
  const char* resume = nullptr;
  // On a mismatch after a '*', the star is retried taking one more name character: "a*c" against
  // "abbc" lets the star take "b", fails on "bc", then takes "bb" and ends matched.
  while (*name) {
    if (*mask == '*') {
      star = mask++;
      resume = name;
    } else if (*mask == '?' || (*mask && Fold(*mask, sensitivity) == Fold(*name, sensitivity))) {
      ++mask;
      ++name;
    } else if (star) {
      mask = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*mask == '*') ++mask;
  return *mask == '\0';
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Fold(x, Case::Insensitive) == Fold(y, Case::Insensitive);
         });
}

bool CopyContents(int in, int out) {
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    for (ssize_t done = 0; done < got;) {
      ssize_t n = ::write(out, buffer + done, static_cast<size_t>(got - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += n;
    }
  }
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask, Case sensitivity) {
  // Without this case the literal '.' would make "*.*" reject names that have no dot.
  if (mask == "*.*") return true;
  return Match(name.c_str(), mask.c_str(), sensitivity);
}

std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& mask,
                                    Case sensitivity) {
  std::vector<FolderEntry> entries;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return entries;
  CountListing();
  while (struct dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || !MatchesMask(name, mask, sensitivity)) continue;
    bool isDirectory = e->d_type == DT_DIR;
    bool isLink = e->d_type == DT_LNK;
    // Some file systems give no type in the entry; lstat then tells a link apart, and IsDirectory
    // follows a non-link.
    if (e->d_type == DT_UNKNOWN) {
      struct stat st;
      isLink = ::lstat(JoinPath(folder, name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
      isDirectory = !isLink && IsDirectory(JoinPath(folder, name));
    }
    // A link counts as a folder when the path it leads to is one.
    if (isLink) isDirectory = IsDirectory(JoinPath(folder, name));
    entries.push_back({name, isDirectory, isLink});
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

bool MakeFolder(const std::string& path) {
  // mkdir's mode is narrowed by the umask, so chmod sets the full mode again; when mkdir fails, a
  // folder already there still counts as success and keeps its own mode.
  if (::mkdir(path.c_str(), kNewFolderMode) == 0) return ::chmod(path.c_str(), kNewFolderMode) == 0;
  return IsDirectory(path);
}

bool RemoveEmptyFolder(const std::string& path) { return ::rmdir(path.c_str()) == 0; }

bool CopyFile(const std::string& source, const std::string& target, bool failIfExists) {
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    return false;
  }
  // O_EXCL makes open fail when the target exists, so an existing file is not truncated.
  int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
  int out = ::open(target.c_str(), flags, kNewFileMode);
  if (out < 0) {
    ::close(in);
    return false;
  }
  // The source's access and modification times; futimens stamps them after the contents are
  // written, since writing would change them.
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  bool ok = CopyContents(in, out) && ::fchmod(out, st.st_mode & 07777) == 0 &&
            ::futimens(out, times) == 0;
  // close runs first so it always happens, and is checked because a write error can first show
  // there; ok keeps any earlier failure.
  ok = ::close(out) == 0 && ok;
  ::close(in);
  return ok;
}

bool SetTreeModes(const std::string& folder, unsigned fileMode, unsigned folderMode) {
  struct stat st;
  if (::lstat(folder.c_str(), &st) != 0) return false;
  if (S_ISLNK(st.st_mode)) return true;
  if (!S_ISDIR(st.st_mode)) return ::chmod(folder.c_str(), fileMode) == 0;
  bool ok = ::chmod(folder.c_str(), folderMode) == 0;
  for (const FolderEntry& e : ListFolder(folder, "*", Case::Sensitive)) {
    // The recursive call is on the left so every entry is visited even after a failure.
    if (!e.isLink) ok = SetTreeModes(JoinPath(folder, e.name), fileMode, folderMode) && ok;
  }
  return ok;
}

int64_t FreeBytes(const std::string& path) {
  struct statvfs fs;
  if (::statvfs(path.c_str(), &fs) != 0) return -1;
  // f_bavail counts blocks free for unprivileged users, in units of f_frsize bytes.
  return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

std::string TempFolder() {
  std::error_code ec;
  std::string path = std::filesystem::temp_directory_path(ec).string();
  if (ec) return "";
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string CurrentFolder() {
  std::error_code ec;
  std::string path = std::filesystem::current_path(ec).string();
  return ec ? "" : path;
}

std::string ResolveCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  std::string resolved = path[0] == '/' ? "/" : "";
  size_t start = path[0] == '/' ? 1 : 0;
  bool found = true;
  // Once a component matches in no case, found stays false and the rest are appended as given
  // without listing. For "Docs/A.txt" with "docs/a.txt" on disk, "Docs" is missing so "." is
  // listed and "docs" taken; then "docs/A.txt" is missing and listing "docs/" gives "a.txt". Empty
  // components from doubled or final slashes add nothing, but their slashes are kept.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string component = path.substr(start, slash - start);
    if (!component.empty()) {
      std::string exact = resolved + component;
      if (found && !Exists(exact)) {
        found = false;
        for (const FolderEntry& e : ListFolder(resolved.empty() ? "." : resolved, "*")) {
          if (EqualIgnoringCase(e.name, component)) {
            component = e.name;
            found = true;
            break;
          }
        }
      }
      resolved += component;
    }
    if (slash < path.size()) resolved += "/";
    start = slash + 1;
  }
  return resolved;
}

}  // namespace tv::sys
