#pragma once
// BOXCM2CON "Configuração": posting limits, printer mode and printing fonts.
#include <functional>

#include "platform/ui/window.h"

namespace tv {

// What "&1" shows: the printer in use, from the print engine above this
// library (nothing when not given).
using ShowPrinterInfoFn = std::function<void(ui::Window* owner)>;

// Opens only when the operator holds group 22 with full access (otherwise
// "Usuário não possui autorização." has been shown).
void RunConfigDialog(ui::Window* owner, int currentUser, ShowPrinterInfoFn showPrinterInfo = {});

}  // namespace tv
