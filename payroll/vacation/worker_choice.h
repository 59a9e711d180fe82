#pragma once
// The worker combo of the vacation and termination dialogs.
#include <functional>
#include <vector>

#include "payroll/generator/worker_roster.h"
#include "platform/ui/dialog.h"

namespace tv {

// Fills the combo with the workers' lines and makes the first one for which
// `chosen` is true the current line (none when no worker is).
void ShowWorkerChoice(ui::Dialog& d, int combo, const std::vector<WorkerRow>& workers,
                      const std::function<bool(const WorkerRow&)>& chosen);

// The worker of the combo's current line; null when there is none.
const WorkerRow* ChosenWorker(const ui::Dialog& d, int combo,
                              const std::vector<WorkerRow>& workers);

}  // namespace tv
