#pragma once
// BOX416T3: the periodic events (group 3) of the selected employer for a
// competence into lot files of the workstation's XML folder.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunPayrollEventsDialog(ui::Window* owner, Session& s);

}  // namespace tv
