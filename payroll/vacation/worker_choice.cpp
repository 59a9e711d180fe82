/*
 * Fills a worker combo and maps its current line back to a worker. Lines are added in the vector's
 * order, so the combo index is the vector index, which ChosenWorker relies on.
 */
#include "payroll/vacation/worker_choice.h"

#include "platform/ui/controls.h"

namespace tv {

void ShowWorkerChoice(ui::Dialog& d, int combo, const std::vector<WorkerRow>& workers,
                      const std::function<bool(const WorkerRow&)>& chosen) {
  int current = -1;
  for (size_t i = 0; i < workers.size(); ++i) {
    ui::AddItem(d, combo, WorkerLine(workers[i]));
    // Only the first matching worker is selected; with no match the current item is set to -1.
    if (current < 0 && chosen(workers[i])) current = static_cast<int>(i);
  }
  ui::SetCurrentItem(d, combo, current);
}

const WorkerRow* ChosenWorker(const ui::Dialog& d, int combo,
                              const std::vector<WorkerRow>& workers) {
  const int i = ui::CurrentItem(d, combo);
  return i >= 0 && static_cast<size_t>(i) < workers.size() ? &workers[static_cast<size_t>(i)]
                                                           : nullptr;
}

}  // namespace tv
