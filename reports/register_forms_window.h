#pragma once
// The windows of the registration forms: BOX310 "Ficha de Registro" prints
// a registration sheet for each chosen worker of the selected employer
// (form 310); BOX320 "Relação de Empregados" prints the chosen workers on
// one list (form 320, 22 at most).
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunRegisterFormsWindow(ui::Window* owner, Session& s);

}  // namespace tv
