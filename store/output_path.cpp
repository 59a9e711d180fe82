#include "store/output_path.h"

#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/data_folder.h"
#include "store/file_ops.h"

namespace tv {
namespace {

constexpr size_t kMaxPrefix = 50;  // characters

// The folder typed in `control` of the owner dialog, without a final "/";
// false after "Caminho muito grande." (caption `caption`).
bool TypedFolder(ui::Window* owner, int control, std::string& folder, const char* caption) {
  folder.clear();
  if (owner && owner->IsDialog()) folder = ui::GetText(static_cast<ui::Dialog&>(*owner), control);
  if (ui::Utf8Length(folder) > kMaxTypedFolder) {
    ui::MessageBox(owner, "Caminho muito grande.", caption, ui::kIconError);
    return false;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return true;
}

}  // namespace

bool GetFileName(ui::Window* owner, int control, std::string& path, const std::string& name) {
  path.clear();
  std::string folder;
  if (control > 1) {
    if (!TypedFolder(owner, control, folder, "GetFileName")) return false;
  } else {
    folder = control == 1 ? AlternativeOutputFolder() : OutputFolder();
  }
  if (folder.empty()) return true;
  MakeFolders(folder, 0, true);
  path = folder + "/" + name;
  return true;
}

bool DelFileName(ui::Window* owner, int control, const std::string& prefix) {
  if (ui::Utf8Length(prefix) > kMaxPrefix) {
    ui::MessageBox(owner, "Máscara do arquivo muito grande.", "DelFileName", ui::kIconError);
    return false;
  }
  std::string folder = OutputFolder();
  if (control > 0 && !TypedFolder(owner, control, folder, "DelFileName")) return false;
  if (folder.empty()) return false;
  for (const sys::FolderEntry& e : sys::ListFolder(folder, prefix + "*")) {
    if (!e.isDirectory) DeleteFile(folder + "/" + e.name);
  }
  return true;
}

}  // namespace tv
