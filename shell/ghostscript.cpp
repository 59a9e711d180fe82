#include "shell/ghostscript.h"

#include <cctype>

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"

namespace tv {

bool FindGhostscript(std::string& out, bool wantVersion) {
  out.clear();
  const std::string program = "/usr/bin/gs";
  if (!sys::Exists(program)) return false;
  if (!wantVersion) {
    out = program;
    return true;
  }
  for (const sys::FolderEntry& e : sys::ListFolder("/usr/share/ghostscript", "*")) {
    if (e.isDirectory && e.name.size() < 21 && std::isdigit(static_cast<unsigned char>(e.name[0]))) {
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
