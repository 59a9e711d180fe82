#include "store/data_folder_gates.h"

#include "platform/sys/folder.h"
#include "store/folder_walk.h"
#include "store/record_file.h"
#include "store/record_length.h"

namespace tv {

bool DataFolderGates::Enter(const std::string& folder) {
  Leave();
  if (EnterBelow(folder, 0)) return true;
  Leave();
  return false;
}

bool DataFolderGates::EnterBelow(const std::string& folder, int depth) {
  if (depth > kMaxWalkDepth) return true;  // the walks refuse such a tree themselves
  for (const sys::FolderEntry& e : sys::ListFolder(folder, "*")) {
    if (e.isLink) continue;
    const std::string path = folder + "/" + e.name;
    if (e.isDirectory) {
      if (!EnterBelow(path, depth + 1)) return false;
      continue;
    }
    if (!IsRecordFileName(e.name)) continue;
    if (FileBusy(path, 1)) return false;
    sys::File file = sys::File::OpenForUpdate(path);
    if (!file) continue;  // a read-only file: nobody writes it either
    if (!EnterWriterGate(file)) return false;
    files_.push_back(std::move(file));
  }
  return true;
}

}  // namespace tv
