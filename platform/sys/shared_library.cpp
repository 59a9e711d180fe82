#include "platform/sys/shared_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace tv::sys {

std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string exe(path, static_cast<size_t>(n));
  size_t slash = exe.rfind('/');
  return slash == std::string::npos || slash == 0 ? "" : exe.substr(0, slash);
}

SharedLibrary::SharedLibrary(const std::string& name, const std::string& folder) {
  const int flags = RTLD_NOW | RTLD_LOCAL;
  if (!folder.empty()) {
    handle_ = ::dlopen((folder + "/" + name).c_str(), flags);
    return;
  }
  std::string own = ProgramFolder();
  if (!own.empty()) handle_ = ::dlopen((own + "/" + name).c_str(), flags);
  if (!handle_) handle_ = ::dlopen(name.c_str(), flags);
}

SharedLibrary::~SharedLibrary() { Free(); }

void* SharedLibrary::Symbol(const char* name) const {
  return handle_ ? ::dlsym(handle_, name) : nullptr;
}

bool SharedLibrary::Free() {
  if (!handle_) return true;
  bool ok = ::dlclose(handle_) == 0;
  handle_ = nullptr;
  return ok;
}

}  // namespace tv::sys
