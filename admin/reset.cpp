#include "admin/reset.h"

#include "admin/config_file.h"
#include "admin/users.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "store/file_ops.h"

namespace tv {

bool ResetIfAsked(ui::Window* owner) {
  std::string marker = sys::ResolveCase(kResetMarkerName);
  if (!sys::Exists(marker)) return false;
  DeleteFile(marker);
  EnsureMasterUser(owner);
  WriteDefaultConfig(owner);
  return true;
}

}  // namespace tv
