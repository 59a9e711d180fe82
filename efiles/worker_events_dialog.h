#pragma once
// BOX416T2: the non-periodic events (group 2) of the selected employer's
// workers into lot files of the workstation's XML folder.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunWorkerEventsDialog(ui::Window* owner, Session& s);

}  // namespace tv
