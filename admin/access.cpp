#include "admin/access.h"

#include "admin/permissions.h"
#include "admin/users.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

bool Granted(int userCode, int group, int operation) {
  if (userCode == kMasterCode) return true;
  if (group < 0 || group >= kGroupCount) return false;
  auto user = FindUser(userCode);
  if (!user) return false;
  auto c = UserPermission(user->record, group);
  return c && LevelGrants(LevelOfChar(static_cast<unsigned char>(*c)), operation);
}

}  // namespace

bool Authorized(ui::Window* owner, int userCode, int group, int operation, bool showMessage) {
  if (Granted(userCode, group, operation)) return true;
  if (showMessage)
    ui::MessageBox(owner, "Usuário não possui autorização.", "Usuário", ui::kIconError);
  return false;
}

}  // namespace tv
