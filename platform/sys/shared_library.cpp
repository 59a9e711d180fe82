/*
 * Wraps one dlopen handle: the constructor loads, Symbol looks names up, and Free or the
 * destructor closes it.
 */
#include "platform/sys/shared_library.h"

#include <dlfcn.h>

#include "platform/sys/system_info.h"

namespace tv::sys {

SharedLibrary::SharedLibrary(const std::string& name, const std::string& folder) {
  // RTLD_NOW resolves every symbol at load, so an unresolvable library fails here rather than at a
  // first call.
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
