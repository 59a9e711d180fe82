#include "shell/first_start.h"

#include "platform/sys/folder.h"
#include "resources/shipped_files.h"

namespace tv {

void MakeShippedRegisters() {
  if (!sys::ListFolder(".", "*.DAT").empty()) return;
  for (const std::string& shipped : resources::ShippedFiles("*.DA2")) {
    std::string name = shipped.substr(shipped.find_last_of('/') + 1);
    sys::CopyFile(shipped, name.substr(0, name.size() - 3) + "DAT", true);
  }
}

}  // namespace tv
