#pragma once
// BOXRAIS, the RAIS dialog (command 414): the base year (the working date's
// year), the inscription of the declaration (the responsible person's, as
// typed) and the employers of the office to declare.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunRaisDialog(ui::Window* owner, Session& s);

}  // namespace tv
