#pragma once
// BOX344 "Remunerações FGTS Digital" (command 344): the months of a worker
// of the selected employer before 03/2024 with their FGTS remunerations, and
// "&Gravar" writing them as Tavu.csv.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunFgtsHistoryDialog(ui::Window* owner, Session& s);

}  // namespace tv
