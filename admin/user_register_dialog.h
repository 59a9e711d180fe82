#pragma once
// BOXPASUSU "Cadastro de Usuário".
#include "platform/ui/window.h"

namespace tv {

// record -1 registers a new user. Returns 1 when saved.
int RunUserRegister(ui::Window* owner, int currentUser, long record);

}  // namespace tv
