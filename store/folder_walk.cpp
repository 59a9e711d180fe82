#include "store/folder_walk.h"

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/file_ops.h"
#include "store/record_length.h"
#include "store/wait_cursor.h"

namespace tv {
namespace {

bool Refuse(ui::Window* owner, const char* text) {
  ui::MessageBox(owner, text, "Cópia", ui::kIconError);
  return false;
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

void ShowProgress(ui::Window* owner, int control, const std::string& text) {
  if (control > 0 && owner && owner->IsDialog()) {
    ui::SetText(static_cast<ui::Dialog&>(*owner), control, text);
  }
}

}  // namespace

bool WalkFolder(ui::Window* owner, int progressControl, WalkOperation operation,
                const std::string& folder, const std::string& other, bool removeFolders,
                int depth) {
  if (depth > kMaxWalkDepth) return Refuse(owner, "A profundidade máxima é de 6 níveis.");
  if (operation == WalkOperation::DeleteAll && folder.empty()) {
    return Refuse(owner, "Não é permitido apagar dados sem uma pasta específica.");
  }
  for (const sys::FolderEntry& e : sys::ListFolder(folder.empty() ? "." : folder, "*")) {
    std::string path = Join(folder, e.name);
    std::string otherPath = Join(other, e.name);
    if (ui::Utf8Length(path) >= kMaxWalkPath || ui::Utf8Length(otherPath) >= kMaxWalkPath) {
      return Refuse(owner, "Proteção contra overflow ativada.");
    }
    if (e.isLink) {
      // A link may lead out of the folder: it is never followed, never
      // copied, and a deletion removes the link itself.
      bool remove = operation == WalkOperation::DeleteAll ||
                    (operation == WalkOperation::DeleteDat && IsRecordFileName(e.name)) ||
                    (operation == WalkOperation::DeleteExtra && !sys::Exists(otherPath));
      if (remove) sys::Remove(path);
      continue;
    }
    if (e.isDirectory) {
      if (!WalkFolder(owner, progressControl, operation, path, otherPath, removeFolders,
                      depth + 1)) {
        return false;
      }
      continue;
    }
    switch (operation) {
      case WalkOperation::CopyChanged:
        ShowProgress(owner, progressControl, e.name);
        LetPaintsThrough(owner);
        if (CompareFileDates(path, otherPath) != 0 &&
            !CopyFileToNewFolders(path, otherPath, false)) {
          return Refuse(owner, "Erro ao copiar arquivo.");
        }
        break;
      case WalkOperation::DeleteExtra:
        if (!sys::Exists(otherPath)) DeleteFile(path);
        break;
      case WalkOperation::DeleteDat:
        if (IsRecordFileName(e.name)) DeleteFile(path);
        break;
      case WalkOperation::DeleteAll:
        DeleteFile(path);
        break;
    }
  }
  ShowProgress(owner, progressControl, "");
  bool keep = operation == WalkOperation::DeleteExtra && sys::IsDirectory(other);
  if (removeFolders && !folder.empty() && !keep) sys::RemoveEmptyFolder(folder);
  return true;
}

bool MirrorFolder(ui::Window* owner, int progressControl, const std::string& source,
                  const std::string& target) {
  WaitCursor wait;
  return WalkFolder(owner, progressControl, WalkOperation::CopyChanged, source, target, false) &&
         WalkFolder(owner, progressControl, WalkOperation::DeleteExtra, target, source, true);
}

bool ClearFolder(const std::string& folder) {
  WaitCursor wait;
  return WalkFolder(nullptr, 0, WalkOperation::DeleteAll, folder, "", false);
}

bool RemoveFolder(const std::string& folder) {
  WaitCursor wait;
  return WalkFolder(nullptr, 0, WalkOperation::DeleteAll, folder, "", true);
}

}  // namespace tv
