#pragma once
// BOXPASUS2 "Alteração de Senha".
#include "platform/ui/window.h"

namespace tv {

// The user is checked with his current password as at login, then the new
// one is stored. Returns 1 when the password was changed.
int RunPasswordDialog(ui::Window* owner, int currentUser);

}  // namespace tv
