#pragma once
// BOXPASOPE "Usuários": the list of users with new, open, delete and the
// password change.
#include "platform/ui/window.h"

namespace tv {

void RunUsersDialog(ui::Window* owner, int currentUser);

}  // namespace tv
