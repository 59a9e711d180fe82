#include "payroll/pay_item_merge.h"

#include <string>

#include "payroll/pay_item_codes.h"
#include "payroll/pay_item_register.h"
#include "platform/sys/crash_point.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "store/file_ops.h"
#include "store/record_file.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr char kShippedFile[] = "F31R0.DA3";
constexpr char kMergeFile[] = "F31R0.TMP";
constexpr char kBackupFile[] = "F31R0.BAK";

enum class Appended { kAll, kNoRegister, kFailed };

// Appends the live operator items of the register to the merge file.
Appended AppendOperatorItems(const std::string& registerPath, const std::string& mergePath) {
  if (sys::FileSize(registerPath) <= 0) return Appended::kNoRegister;
  sys::File in = OpenForRead(registerPath);
  const int64_t size = in ? in.Size() : -1;
  if (size <= 0) return Appended::kFailed;
  sys::File out = OpenForAppend(mergePath);
  if (!out) return Appended::kFailed;
  std::string record(static_cast<size_t>(kPayItemRecordLength), ' ');
  int64_t read = 0;
  while (in.Read(record.data(), record.size()) == record.size()) {
    read += kPayItemRecordLength;
    const int code = static_cast<int>(LeadingInteger(record.substr(0, 4)));
    if (record.back() != kDeletedMark && IsOperatorItem(code)) out.Write(record);
  }
  const bool complete = in.Error() == 0 && read == size;
  return out.Close() && complete ? Appended::kAll : Appended::kFailed;
}

// The merge file, complete on disk, takes the register's name in one step.
bool RenameOverRegister(const std::string& mergePath, const std::string& registerPath) {
  sys::File merged = sys::File::OpenForUpdate(mergePath);
  if (!merged || !merged.Sync() || !merged.Close()) return false;
  sys::CrashPoint("pay-items-merged");
  return sys::Rename(mergePath, registerPath);
}

bool ReplaceRegister(const std::string& registerPath, const std::string& mergePath, bool backup) {
  if (backup && !CopyFileTo(registerPath, sys::ResolveCase(kBackupFile), false)) return false;
  return RenameOverRegister(mergePath, registerPath);
}

}  // namespace

bool MergeShippedPayItems() {
  const std::string shipped = sys::ResolveCase(kShippedFile);
  const std::string merge = sys::ResolveCase(kMergeFile);
  if (sys::Exists(merge)) DeleteFile(merge);
  if (!sys::Exists(shipped)) return false;
  bool replaced = false;
  if (sys::Rename(shipped, merge)) {
    FileBusy(merge, 2);
    const std::string registerPath = sys::ResolveCase(kPayItemFile);
    switch (AppendOperatorItems(registerPath, merge)) {
      case Appended::kAll:
        replaced = ReplaceRegister(registerPath, merge, true);
        break;
      case Appended::kNoRegister:
        replaced = ReplaceRegister(registerPath, merge, false);
        break;
      case Appended::kFailed:
        break;
    }
  }
  DeleteFile(shipped);
  DeleteFile(merge);
  return replaced;
}

bool RestorePayItemsFromBackup(ui::Window* owner) {
  const std::string registerPath = sys::ResolveCase(kPayItemFile);
  const std::string backup = sys::ResolveCase(kBackupFile);
  const std::string merge = sys::ResolveCase(kMergeFile);
  if (sys::FileSize(registerPath) > 0 || sys::FileSize(backup) < kPayItemRecordLength) return false;
  if (!CopyFileTo(backup, merge, false) || !RenameOverRegister(merge, registerPath)) {
    DeleteFile(merge);
    return false;
  }
  ui::MessageBox(owner,
                 "O cadastro de rubricas estava vazio e foi restaurado da cópia de segurança "
                 "F31R0.BAK.",
                 "Rubricas", ui::kIconWarning);
  return true;
}

}  // namespace tv
