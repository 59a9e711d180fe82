#include "installer/shipped_data.h"

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"

namespace tv::installer {

std::vector<std::string> ConvertShippedFiles(const std::string& from, const std::string& to, Source source) {
  std::vector<std::string> failed;
  for (const sys::FolderEntry& e : sys::ListFolder(from, "*.DA2")) {
    if (e.isDirectory) continue;
    const std::string shipped = from + "/" + e.name;
    const std::string record = to + "/" + e.name.substr(0, e.name.size() - 3) + "DAT";
    // Record files are looked up regardless of case, as the program does.
    bool present = sys::Exists(sys::ResolveCase(record));
    if (!present && !sys::CopyFile(shipped, record, true)) {
      // The copy created the record file (it fails on an existing one), so
      // what is there now is a partial copy.
      sys::Remove(record);
      failed.push_back(e.name);
      continue;
    }
    if (source == Source::Consumed) sys::Remove(shipped);
  }
  return failed;
}

}  // namespace tv::installer
