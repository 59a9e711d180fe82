/*
 * Drives dialog BOX393. On Init, and after each open or delete, Fill rereads the selected
 * employer's workers and their vacations from 2000 to next year and lists one line per vacation.
 * The list index is the index into vacations_. Open runs the vacation dialog on the chosen stored
 * vacation. Delete rebuilds a receipt model for the vacation's start month and passes it, with the
 * worker's spread target, to DeleteVacation.
 */
#include "payroll/vacation/vacation_list.h"

#include <cstdio>

#include "payroll/generator/worker_roster.h"
#include "payroll/receipt/context_reader.h"
#include "payroll/vacation/vacation_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

constexpr int kList = 400;
constexpr int kOpen = 301;
constexpr int kDelete = 302;
// The earliest year whose vacation file Fill scans.
constexpr int kFirstVacationYear = 2000;

class VacationList {
 public:
  VacationList(Session& s, const VacationSaveOptions& options) : s_(s), options_(options) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Fill(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    // A double-click on a list line acts like the Open button.
    const bool open = (e.id == kOpen && e.notify == ui::Notify::Clicked) ||
                      (e.id == kList && e.notify == ui::Notify::DoubleClicked);
    if (open || (e.id == kDelete && e.notify == ui::Notify::Clicked)) {
      const StoredVacation* v = Chosen(d);
      // No current line, or an index beyond vacations_, lands here; the caption names the action
      // that was tried.
      if (!v) {
        ui::MessageBox(&d, "Erro ao ler as férias.", open ? "Férias" : "Excluir", ui::kIconError);
      } else if (open) {
        RunVacationDialog(&d, s_, options_, v);
        // Fill replaces vacations_, so v must not be used after this line.
        Fill(d);
      } else if (Delete(d, *v)) {
        Fill(d);
      }
      return true;
    }
    return false;
  }

 private:
  void Fill(ui::Dialog& d) {
    workers_ = ReadEmployerWorkers(s_.selectedEmployer);
    std::vector<std::string> keys;
    for (const WorkerRow& w : workers_) keys.push_back(w.key);
    // The scan runs to next year so that concessions starting next year are listed too.
    vacations_ = ReadVacationsOf(keys, kFirstVacationYear, Today().year + 1);
    ui::ClearItems(d, kList);
    for (const StoredVacation& v : vacations_) ui::AddItem(d, kList, VacationListLine(v.vacation));
  }

  const StoredVacation* Chosen(const ui::Dialog& d) const {
    const int i = ui::CurrentItem(d, kList);
    return i >= 0 && static_cast<size_t>(i) < vacations_.size()
               ? &vacations_[static_cast<size_t>(i)]
               : nullptr;
  }

  bool Delete(ui::Dialog& d, const StoredVacation& stored) {
    const VacationRecord& v = stored.vacation;
    const WorkerRow* worker = nullptr;
    // The vacation's worker must be among the employer's workers; otherwise nothing is deleted and
    // the list is not refilled.
    for (const WorkerRow& w : workers_)
      if (w.key == v.workerKey) worker = &w;
    if (!worker) return false;
    ReceiptModel document;
    // The model points at items_, which lives as long as this list object.
    document.items = &items_;
    document.context =
        ReadCalculationContext(s_.selectedRecord, worker->record,
                               Date{1, v.start.month, v.start.year}, kVacationCalculation);
    document.entries = v.entries;
    RefreshEntryItems(document);
    const SpreadTarget target{s_.selectedRecord, worker->record, worker->key, &items_};
    return DeleteVacation(&d, stored, document, target, worker->admission);
  }

  Session& s_;
  // The options are copied, so the list does not depend on the caller's object staying alive.
  const VacationSaveOptions options_;
  // The pay item catalog is loaded once, when the list is built.
  PayItemCatalog items_ = LoadPayItemCatalog();
  std::vector<WorkerRow> workers_;
  std::vector<StoredVacation> vacations_;
};

}  // namespace

std::string VacationListLine(const VacationRecord& v) {
  char line[96];
  // For example, a 30-day concession with 10 abono days and number 7 shows 30, 10 and 7 in the
  // last three columns; the buffer cuts any line beyond 95 characters.
  std::snprintf(line, sizeof line, "%-11s%-11s%-11s%-5d%-6d%-10ld", v.workerKey.c_str(),
                FormatDate(v.start).c_str(), FormatDate(v.end).c_str(), v.Days(), v.abonoDays,
                v.number);
  return line;
}

long RunVacationList(ui::Window* owner, Session& s, const VacationSaveOptions& options) {
  VacationList list(s, options);
  return ui::DialogBox("BOX393", owner,
                       [&list](ui::Dialog& d, const ui::Event& e) { return list.Handle(d, e); });
}

}  // namespace tv
