/*
 * Runs a dialog that lists, for the chosen worker of the selected employer, one line per month of
 * FGTS bases, and writes those lines to the history file on request. The worker list is read at
 * Init into a vector that the handler captures by reference. The month list is refilled each time
 * the worker choice changes.
 */
#include "efiles/fgts_history_dialog.h"

#include <string>
#include <vector>

#include "efiles/fgts_history_file.h"
#include "payroll/vacation/worker_choice.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace tv {
namespace {

constexpr int kWorker = 101;
constexpr int kMonths = 400;
constexpr int kWrite = 323;

void ShowMonths(ui::Dialog& d, const WorkerRow* w) {
  ui::ClearItems(d, kMonths);
  // No chosen worker leaves the month list empty.
  if (!w) return;
  for (const std::string& line : FgtsHistoryLines(w->key, w->admission, w->leaving))
    ui::AddItem(d, kMonths, line);
}

}  // namespace

long RunFgtsHistoryDialog(ui::Window* owner, Session& s) {
  std::vector<WorkerRow> workers;
  return ui::DialogBox("BOX344", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      workers = ReadEmployerWorkers(s.selectedEmployer);
      // The worker initially chosen is the one whose record is the session's current record.
      ShowWorkerChoice(d, kWorker, workers,
                       [&](const WorkerRow& w) { return w.record == s.currentRecord; });
      ShowMonths(d, ChosenWorker(d, kWorker, workers));
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kWorker && e.notify == ui::Notify::SelChange) {
      ShowMonths(d, ChosenWorker(d, kWorker, workers));
      return true;
    }
    if (e.id == kWrite && e.notify == ui::Notify::Clicked) {
      const WorkerRow* w = ChosenWorker(d, kWorker, workers);
      if (!w) {
        // Without a chosen worker nothing is written; focus returns to the worker choice.
        d.SetFocus(kWorker);
        return true;
      }
      // The file is built from the list's text as shown, not recomputed, so it matches what the
      // user saw.
      std::vector<std::string> lines;
      for (int i = 0; i < ui::ItemCount(d, kMonths); ++i)
        lines.push_back(ui::ItemText(d, kMonths, i));
      WriteFgtsHistoryFile(&d, w->record, lines);
      return true;
    }
    return false;
  });
}

}  // namespace tv
