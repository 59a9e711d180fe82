#pragma once
// The configuration's printer button: what the default printer offers.
#include "platform/ui/window.h"

namespace tv {

// "Impressora": resolution, printable size in whole millimetres and the
// unprintable offsets in centimetres of the default printer (by the
// configured mode, without dialogs). False when no printer could be had.
bool ShowPrinterInfo(ui::Window* owner);

}  // namespace tv
