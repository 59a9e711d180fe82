#pragma once
// BOX414, the DIRF dialog (command 415): the calendar year (the working
// date's year) and the employer that declares.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunDirfDialog(ui::Window* owner, Session& s);

}  // namespace tv
