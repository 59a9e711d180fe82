#pragma once
// BOX302 "Imprimir Recibos" (command 302): the selected employer's workers
// holding a final receipt of the competence (month 13 included), one line
// each, every line chosen at first; "&Imprimir" prints the chosen lines'
// receipts in one job with the window's message.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunReceiptPrintWindow(ui::Window* owner, Session& s);

}  // namespace tv
