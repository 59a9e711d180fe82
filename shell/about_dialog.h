#pragma once
#include "platform/ui/window.h"

namespace tv {

// "Sobre": product, version, data folder and the Ghostscript found.
void RunAboutDialog(ui::Window* owner);

}  // namespace tv
