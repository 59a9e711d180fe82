#include "payroll/termination/termination_dialog.h"

#include <string>
#include <vector>

#include "payroll/receipt/payment_date.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/termination/calculate_termination.h"
#include "payroll/vacation/entry_editor.h"
#include "payroll/vacation/worker_choice.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "registers/employer_register.h"
#include "text/control_forms.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kWorker = 101;
constexpr int kCause = 110;
constexpr int kAlimony = 114;
constexpr int kNoticeDate = 115;
constexpr int kNoticeDaysShown = 118;
constexpr int kLeavingDate = 116;
constexpr int kSave = 300;
constexpr int kPrint = 310;
constexpr int kUnionBaseMonthField = 44;
constexpr int kMonthlyAlimonyItem = 560;

std::string DateText(const Date& d) { return d.Empty() ? "" : FormatDate(d); }

class TerminationDialog {
 public:
  TerminationDialog(Session& s, CompetenceLimitCheck limit, EntryFormPrinter print)
      : s_(s), limit_(limit), print_(print) {
    m_.items = &items_;
  }

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Init(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (entries_.Handle(d, e, m_)) {
      ShowAlimony(d);
      return true;
    }
    if (e.id == kWorker && e.notify == ui::Notify::SelChange) {
      Calculate(d);
      return true;
    }
    if (e.id == kPaymentDateControl && e.notify == ui::Notify::LostFocus) {
      m_.paymentDate = ReadDateControl(d, kPaymentDateControl);
      return true;
    }
    if (e.id == kSave && e.notify == ui::Notify::Clicked) {
      Save(d);
      return true;
    }
    if (e.id == kPrint && e.notify == ui::Notify::Clicked) {
      const WorkerRow* worker = ChosenWorker(d, kWorker, workers_);
      ui::CommitFocusedControl(d);
      if (worker && print_)
        print_(&d, kTerminationFormId, d, m_, s_.selectedRecord, worker->record);
      return true;
    }
    return false;
  }

 private:
  void Init(ui::Dialog& d) {
    workers_ = ReadEmployerWorkers(s_.selectedEmployer);
    ShowWorkerChoice(d, kWorker, workers_,
                     [this](const WorkerRow& w) { return w.record == s_.currentRecord; });
    entries_.Init(d);
    Calculate(d);
    d.GuardChanges(kSave);
  }

  void Calculate(ui::Dialog& d) {
    const WorkerRow* worker = ChosenWorker(d, kWorker, workers_);
    m_.entries.clear();
    m_.context = {};
    TerminationSetup setup;
    setup.employerRecord = s_.selectedRecord;
    setup.reopen = s_.dialogMode == kReopenTerminationCommand;
    if (worker && ReadWorkerFacts(worker->record, setup.worker)) {
      const WorkerFacts& w = setup.worker;
      ui::SetText(d, kCause, w.cause);
      ui::SetText(d, kLeavingDate, DateText(w.leaving));
      ui::SetText(d, kNoticeDate, DateText(w.noticeDate));
      const int noticeDays = TerminationNoticeDays(w);
      ui::SetText(d, kNoticeDaysShown, noticeDays > 0 ? std::to_string(noticeDays) : "");
      std::string month;
      ReadEmployerField(nullptr, nullptr, s_.selectedRecord, month, kUnionBaseMonthField, 0);
      setup.unionBaseMonth = static_cast<int>(LeadingInteger(month));
      CalculateTermination(&d, m_, history_, setup);
    }
    ui::SetText(d, kPaymentDateControl, DateText(m_.paymentDate));
    entries_.Show(d, m_);
    ShowAlimony(d);
    // A termination opened again is as saved; a new calculation is not.
    if (setup.reopen) d.MarkUnchanged();
  }

  void ShowAlimony(ui::Dialog& d) {
    ui::SetText(d, kAlimony, FormatNumber(EntryAmount(m_, kMonthlyAlimonyItem), 2));
  }

  void Save(ui::Dialog& d) {
    ui::CommitFocusedControl(d);
    if (ui::GetText(d, kLeavingDate).empty()) {
      ui::MessageBox(&d, "É obrigatório informar a data do desligamento.", "Recibo",
                     ui::kIconWarning);
      return;
    }
    SaveReceiptOptions options;
    options.competenceLimit = limit_;
    switch (SaveReceipt(&d, m_, options)) {
      case SaveOutcome::kSaved:
        d.End(1);
        break;
      case SaveOutcome::kPaymentDate:
        d.SetFocus(kPaymentDateControl);
        break;
      case SaveOutcome::kNoWorker:
        d.SetFocus(kWorker);
        break;
      default:
        break;
    }
  }

  Session& s_;
  CompetenceLimitCheck limit_;
  EntryFormPrinter print_;
  PayItemCatalog items_ = LoadPayItemCatalog();
  ReceiptHistory history_;
  ReceiptModel m_;
  std::vector<WorkerRow> workers_;
  EntryEditor entries_{EntryControls{}, false};
};

}  // namespace

long RunTerminationDialog(ui::Window* owner, Session& s, CompetenceLimitCheck limit,
                          EntryFormPrinter print) {
  TerminationDialog dialog(s, limit, print);
  return ui::DialogBox("BOX304", owner, [&dialog](ui::Dialog& d, const ui::Event& e) {
    return dialog.Handle(d, e);
  });
}

}  // namespace tv
