#pragma once
// BOX430 "Banco - Retorno" (command 430) and, from it, BOX431 "DCN -
// Retorno".
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunReturnDialog(ui::Window* owner, Session& s);

}  // namespace tv
