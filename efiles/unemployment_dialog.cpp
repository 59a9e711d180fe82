/*
 * Runs dialog BOX343 for one worker of the selected employer. It shows the three monthly salaries
 * before his leaving month and their sum, plus the indemnified-notice choice. It then prints the
 * request form or writes the unemployment file. UnemploymentDialog keeps the employer's workers
 * read at Init, and every command looks the chosen worker up in that list. LastThreeSalaries reads
 * the stored final receipts to fill the salary controls whenever the worker changes.
 */
#include "efiles/unemployment_dialog.h"

#include <vector>

#include "efiles/unemployment_file.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/vacation/worker_choice.h"
#include "payroll/vacation/worker_facts.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "text/control_forms.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kWorker = 101;
constexpr int kNotice = 135;
constexpr int kSalaries[3] = {140, 141, 142};
constexpr int kSum = 143;
constexpr int kPrint = 310;
constexpr int kWrite = 322;
constexpr char kIndemnified[] = "1 - Sim";
constexpr char kNotIndemnified[] = "2 - Não";

class UnemploymentDialog {
 public:
  UnemploymentDialog(Session& s, WindowFormPrinter print) : s_(s), print_(print) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      // The worker list is read once, at Init. Later choices index into this same vector.
      workers_ = ReadEmployerWorkers(s_.selectedEmployer);
      ShowWorkerChoice(d, kWorker, workers_,
                       [this](const WorkerRow& w) { return w.record == s_.currentRecord; });
      // The items are added in this order, so item 0 is "Sim" and item 1 is "Não".
      ui::AddItem(d, kNotice, kIndemnified);
      ui::AddItem(d, kNotice, kNotIndemnified);
      ChooseWorker(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kWorker && e.notify == ui::Notify::SelChange) {
      ChooseWorker(d);
      return true;
    }
    for (int id : kSalaries) {
      // When a salary control loses focus, its text is read again as an amount with two decimals
      // and the sum is recomputed. A typed change therefore shows in the total.
      if (e.id == id && e.notify == ui::Notify::LostFocus) {
        ReadAmountControlFixed(d, id, 2);
        ShowSum(d);
        return true;
      }
    }
    if ((e.id == kPrint || e.id == kWrite) && e.notify == ui::Notify::Clicked) {
      // Any pending edit is committed before the controls are read.
      ui::CommitFocusedControl(d);
      const WorkerRow* w = ChosenWorker(d, kWorker, workers_);
      // With no worker chosen, focus goes back to the list and nothing is printed or written.
      if (!w) {
        d.SetFocus(kWorker);
      } else if (e.id == kWrite) {
        SdWindowValues v;
        for (int i = 0; i < 3; ++i) v.salaries[i] = ui::GetText(d, kSalaries[i]);
        v.indemnifiedNotice = ui::GetText(d, kNotice);
        WriteUnemploymentFile(&d, w->record, v);
      } else if (print_) {
        print_(&d, kUnemploymentFormId, d, s_.selectedRecord, w->record);
      }
      return true;
    }
    return false;
  }

 private:
  void ChooseWorker(ui::Dialog& d) {
    const WorkerRow* w = ChosenWorker(d, kWorker, workers_);
    WorkerFacts facts;
    double salaries[3] = {0, 0, 0};
    // With no worker, or when his facts cannot be read, all three salaries stay 0.
    if (w && ReadWorkerFacts(w->record, facts)) LastThreeSalaries(w->key, facts.leaving, salaries);
    for (int i = 0; i < 3; ++i) ui::SetText(d, kSalaries[i], FormatNumber(salaries[i], 2));
    ui::SetCurrentItem(d, kNotice, facts.noticeOption == '2' ? 0 : 1);
    ShowSum(d);
  }

  void ShowSum(ui::Dialog& d) {
    double sum = 0;
    // The sum is taken from the controls' text, so it reflects values the user typed, not only the
    // ones loaded.
    for (int id : kSalaries) sum += ParseAmount(ui::GetText(d, id), 2);
    ui::SetText(d, kSum, FormatNumber(sum, 2));
  }

  Session& s_;
  WindowFormPrinter print_;
  std::vector<WorkerRow> workers_;
};

}  // namespace

void LastThreeSalaries(const std::string& workerKey, const Date& leaving, double salaries[3]) {
  for (int i = 0; i < 3; ++i) {
    salaries[i] = 0;
    if (leaving.Empty()) continue;
    // Counts months from year 0, with i = 0 being three months before leaving. For a leaving month
    // of March in year Y, i = 0 gives index Y*12 - 1, which is December of Y-1. The next two are
    // January and February of Y, so the salaries come out oldest first.
    const int index = leaving.year * 12 + leaving.month - 1 - (3 - i);
    const Date month{1, index % 12 + 1, index / 12};
    StoredReceipt r;
    bool found = false;
    // A month with no final receipt, or one that fails to read, stays at 0. Only earning entries
    // are added up.
    if (!ReadReceipt(nullptr, month, workerKey, kFinalReceipt, r, found) || !found) continue;
    for (const ReceiptEntry& e : r.entries)
      if (e.kind == kEarning) salaries[i] += e.amount;
  }
}

long RunUnemploymentDialog(ui::Window* owner, Session& s, WindowFormPrinter print) {
  UnemploymentDialog dialog(s, print);
  return ui::DialogBox("BOX343", owner, [&dialog](ui::Dialog& d, const ui::Event& e) {
    return dialog.Handle(d, e);
  });
}

}  // namespace tv
