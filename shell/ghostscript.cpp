#include "shell/ghostscript.h"

#include <cctype>
#include <cstdlib>

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"

namespace tv {
namespace {

// The first folder of PATH that holds a file named `program`, joined with
// it; empty when none does. An empty PATH entry stands for the current folder.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (sys::Exists(candidate) && !sys::IsDirectory(candidate)) return candidate;
    start = end + 1;
  }
  return "";
}

}  // namespace

bool FindGhostscript(std::string& out, bool wantVersion) {
  out.clear();
  std::string program = FindOnPath("gs");
  if (program.empty()) return false;
  if (!wantVersion) {
    out = program;
    return true;
  }
  for (const sys::FolderEntry& e : sys::ListFolder("/usr/share/ghostscript", "*")) {
    if (e.isDirectory && e.name.size() < 21 &&
        std::isdigit(static_cast<unsigned char>(e.name[0]))) {
      out = e.name;
      return true;
    }
  }
  return false;
}

std::string GhostscriptVersion() {
  std::string version;
  FindGhostscript(version, true);
  return version;
}

}  // namespace tv
