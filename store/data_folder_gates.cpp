#include "store/data_folder_gates.h"

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "store/folder_walk.h"
#include "store/record_file.h"
#include "store/record_length.h"

namespace tv {
namespace {

// The run mark taken shared or alone; a closed file when there is no
// employer file, false after the message when it stays busy.
bool TakeRunMark(const std::string& folder, bool alone, sys::File& file) {
  const std::string path = sys::ResolveCase(folder.empty() ? kRunMarkFile
                                                           : folder + "/" + kRunMarkFile);
  file = sys::File::OpenForMarks(path);
  if (!file || file.LockByte(sys::kRunMarkOffset, alone)) return true;
  file.Close();
  ui::MessageBox(nullptr, "Sistema ocupado, tente novamente.", "FileBusy", ui::kIconWarning);
  return false;
}

}  // namespace

bool DataFolderGates::Enter(const std::string& folder) {
  Leave();
  sys::File mark;
  if (!TakeRunMark(folder, true, mark)) return false;
  files_.push_back(std::move(mark));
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

bool DataFolderRun::Begin() { return TakeRunMark("", false, file_); }

}  // namespace tv
