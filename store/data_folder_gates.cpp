#include "store/data_folder_gates.h"

#include <cerrno>

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "store/folder_walk.h"
#include "store/record_file.h"
#include "store/record_length.h"

namespace tv {
namespace {

bool SayBusy() {
  ui::MessageBox(nullptr, "Sistema ocupado, tente novamente.", "FileBusy", ui::kIconWarning);
  return false;
}

// The run mark taken alone by a backup or a restore: a closed file when
// there is no employer file, false after the message when it stays busy.
bool TakeRunMarkAlone(const std::string& folder, sys::File& file) {
  file = sys::File::OpenForMarks(sys::ResolveCase(folder + "/" + kRunMarkFile));
  if (!file || file.LockByte(sys::kRunMarkOffset, true)) return true;
  file.Close();
  return SayBusy();
}

}  // namespace

bool DataFolderGates::Enter(const std::string& folder) {
  Leave();
  sys::File mark;
  if (!TakeRunMarkAlone(folder, mark)) return false;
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

bool DataFolderRun::Begin() {
  // A restore moves the employer file out last and back in last: while it
  // is away the folder is being swapped.
  const bool present = sys::RetryUntil(sys::kBusyWaitMs, [&] {
    file_ = sys::File::OpenForMarks(sys::ResolveCase(kRunMarkFile));
    return file_.IsOpen() || file_.Error() != ENOENT;
  });
  if (!present) return SayBusy();
  if (!file_ || file_.LockByte(sys::kRunMarkOffset, false)) return true;
  file_.Close();
  return SayBusy();
}

}  // namespace tv
