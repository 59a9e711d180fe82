#pragma once
// BOX400 "Guia de Recolhimento": the GPS (command 400), the DARF of the PIS
// on the payroll (401) and the DARF of the IRRF (402) of the selected
// employer for a competence, their amounts from the stored receipts
// (ReadGuideAmounts), printed from "[B400]" / "[B401]" two copies a sheet.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// The guide is the session's dialog mode (400, 401 or 402).
long RunGuideWindow(ui::Window* owner, Session& s);

}  // namespace tv
