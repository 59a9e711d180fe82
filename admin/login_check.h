#pragma once
// What the login and the password change share: the user combo and the
// check of the typed password.
#include <optional>

#include "admin/password_scrambler.h"
#include "admin/users.h"
#include "platform/ui/dialog.h"

namespace tv {

constexpr int kLoginUserCombo = 120;
constexpr int kLoginPassword = 121;

// Fills the combo with the Master and the active users, "%s - %s" of name
// and code, and selects the entry of `selectCode` (the first one when it is
// not there).
void FillUserCombo(ui::Dialog& d, int selectCode);
// The user chosen in the combo when the password typed, converted as saving
// converts it, is his; otherwise nothing after the message (caption "Acesso").
std::optional<UserRef> CheckLogin(ui::Dialog& d);
// True when every character of the password can be saved; otherwise false
// after a message naming the character (caption `caption`), the focus on the
// password control.
bool PasswordCanBeSaved(ui::Dialog& d, int control, const char* caption);

}  // namespace tv
