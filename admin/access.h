#pragma once
// The permission check of the guarded commands.
#include "platform/ui/window.h"

namespace tv {

// True for user 000, and for a user whose permission character for the
// group (0..99) grants the operation. A user that is not in the user file,
// a record that cannot be read or a group outside 0..99 fail; with
// showMessage the failure says "Usuário não possui autorização." (caption
// "Usuário").
bool Authorized(ui::Window* owner, int userCode, int group, int operation, bool showMessage);

}  // namespace tv
