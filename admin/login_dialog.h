#pragma once
// BOXPASUS1 "Permissão": the login at start-up.
#include <string>

#include "platform/ui/dialog.h"

namespace tv {

// Lists the active users under the Master and checks the password typed.
// Returns 1000 + the user's code, or a value below 1 when cancelled.
int RunLogin(ui::Window* owner);

// For scripted runs: chooses the user of `code` in the open login dialog,
// types the password and presses OK.
void FillLogin(ui::Dialog& d, const std::string& code, const std::string& password);

}  // namespace tv
