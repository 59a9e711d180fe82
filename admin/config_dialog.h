#pragma once
// BOXCM2CON "Configuração": posting limits, printer mode and printing fonts.
#include "platform/ui/window.h"

namespace tv {

// Opens only when the operator holds group 22 with full access (otherwise
// "Usuário não possui autorização." has been shown).
void RunConfigDialog(ui::Window* owner, int currentUser);

}  // namespace tv
