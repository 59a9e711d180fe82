#pragma once
// BOX413 "Banco - Remessa": the bank salary-credit remittance of the
// selected employer (command 413).
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunRemittanceDialog(ui::Window* owner, Session& s);

}  // namespace tv
