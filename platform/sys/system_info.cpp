/*
 * Reads the host, user, home folder, time-zone offset and the program's own folder from POSIX
 * calls and the password database, giving empty strings when a source fails.
 */
#include "platform/sys/system_info.h"

#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <vector>

namespace tv::sys {
namespace {

// The password-database entry of the effective user: its name and home.
bool OwnEntry(std::string& name, std::string& home) {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when there is no fixed limit; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  // getpwuid_r returns 0 with found null when the user has no entry.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return false;
  }
  name = found->pw_name;
  home = found->pw_dir;
  return true;
}

}  // namespace

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  // The buffer is zeroed and one byte held back, so the name stays terminated even when truncated.
  if (::gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

std::string UserName() {
  std::string name, home;
  if (OwnEntry(name, home)) return name;
  char login[LOGIN_NAME_MAX + 1] = {};
  return ::getlogin_r(login, sizeof login - 1) == 0 ? login : "";
}

std::string HomeFolder() {
  std::string name, home;
  if (const char* env = ::getenv("HOME"); env && *env) {
    home = env;
  } else {
    OwnEntry(name, home);
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

int TimeZoneBias() {
  ::tzset();
  time_t now = ::time(nullptr);
  struct tm local;
  ::localtime_r(&now, &local);
  // tm_gmtoff is seconds east of UTC: UTC+2 gives 7200, so the bias is -120.
  return static_cast<int>(-local.tm_gmtoff / 60);
}

std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string exe(path, static_cast<size_t>(n));
  size_t slash = exe.rfind('/');
  // An executable directly in "/" gives an empty folder.
  return slash == std::string::npos || slash == 0 ? "" : exe.substr(0, slash);
}

}  // namespace tv::sys
