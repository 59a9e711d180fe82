#pragma once
// BOXCM2ETQ "Configuração - Unidade: centímetros": the label-sheet geometry
// and the label font, opened from the label windows.
#include "platform/ui/window.h"

namespace tv {

// 1 when saved.
int RunLabelSheetDialog(ui::Window* owner);

}  // namespace tv
