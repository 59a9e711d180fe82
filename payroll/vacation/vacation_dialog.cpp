/*
 * Runs the BOX303 vacation dialog over a VacationDraft. Choosing a worker loads the calculation
 * context and then either the vacation being edited or the worker's next acquisition period.
 * Leaving a field recomputes what depends on it, through the chain ComputePeriod,
 * ShowConcessionEnd, EnterPay and Show. The EntryEditor shares draft_.document and sees each
 * command first. Save copies the fields into draft_.vacation, leaves the checks and writing to
 * SaveVacation, and ends the dialog when the vacation was saved or the period advanced.
 */
#include "payroll/vacation/vacation_dialog.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/vacation/acquisition_update.h"
#include "payroll/vacation/date_steps.h"
#include "payroll/vacation/entitled_days.h"
#include "payroll/vacation/entry_editor.h"
#include "payroll/vacation/vacation_pay.h"
#include "payroll/vacation/vacation_spread.h"
#include "payroll/vacation/worker_choice.h"
#include "payroll/vacation/worker_facts.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "text/control_forms.h"
#include "text/numbers.h"

namespace tv {
namespace {

enum VacationControl : int {
  kWorker = 101,
  kConcessionStart = 110,
  kConcessionEnd = 111,
  kAcquisitionStart = 112,
  kAcquisitionEnd = 113,
  kAbsences = 114,
  kDays = 115,
  kAbono = 116,
  kPayment = 117,
  kMonthsCounted = 118,
  kEntitled = 120,
  kGranted = 121,
  kAverage = 122,
  kNumber = 124,
  kBaseSalary = 190,
  kMonthLines = 419,
  kSave = 300,
  kPrintNotice = 310,
  kPrintReceipt = 311,
};

constexpr int kVacationNoticeForm = 303;
constexpr int kVacationReceiptForm = 393;

// An empty date shows as an empty field.
std::string DateText(const Date& d) { return d.Empty() ? "" : FormatDate(d); }

class VacationDialog {
 public:
  VacationDialog(Session& s, const VacationSaveOptions& options, const StoredVacation* editing)
      : s_(s), options_(options) {
    // Editing() is true only when a stored vacation with a record of 0 or more was given here.
    if (editing) draft_.existing = *editing;
    // The model points at this dialog's catalog, so it is valid only while the dialog object
    // lives.
    draft_.document.items = &items_;
  }

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Init(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    // Reference and amount focus changes, the radios and the add and remove buttons stop here;
    // everything else falls through to the dialog's own fields.
    if (entries_.Handle(d, e, draft_.document)) return true;
    if (e.notify == ui::Notify::LostFocus) return LostFocus(d, e.id);
    if (e.notify == ui::Notify::SelChange && e.id == kWorker) {
      ChooseWorker(d);
      return true;
    }
    if (e.id == kSave && e.notify == ui::Notify::Clicked) {
      Save(d);
      return true;
    }
    if ((e.id == kPrintNotice || e.id == kPrintReceipt) && e.notify == ui::Notify::Clicked) {
      Print(d, e.id == kPrintNotice ? kVacationNoticeForm : kVacationReceiptForm);
      return true;
    }
    return false;
  }

 private:
  bool Editing() const { return draft_.existing.record >= 0; }

  void Init(ui::Dialog& d) {
    workers_ = ReadEmployerWorkers(s_.selectedEmployer);
    ShowWorkerChoice(d, kWorker, workers_, [this](const WorkerRow& w) {
      // Preselects the worker of the stored vacation when editing, or otherwise the session's
      // current record.
      return Editing() ? w.key == draft_.existing.vacation.workerKey : w.record == s_.currentRecord;
    });
    entries_.Init(d);
    // An edited vacation stays with its worker.
    if (Editing()) ui::Enable(d, kWorker, false);
    ChooseWorker(d);
    d.GuardChanges(kSave);
  }

  const WorkerRow* Worker(const ui::Dialog& d) const { return ChosenWorker(d, kWorker, workers_); }

  // The notice or the receipt of the vacation as the dialog shows it.
  void Print(ui::Dialog& d, int formId) {
    const WorkerRow* w = Worker(d);
    ui::CommitFocusedControl(d);
    if (w && options_.print)
      options_.print(&d, formId, d, draft_.document, s_.selectedRecord, w->record);
  }

  // The worker's context and, for a new vacation, the next acquisition
  // period; an edited vacation shows its record.
  void ChooseWorker(ui::Dialog& d) {
    const WorkerRow* w = Worker(d);
    ReceiptModel& m = draft_.document;
    // Without a worker the target record is -1, which EnterPay skips and SaveVacation refuses.
    draft_.target = {s_.selectedRecord, w ? w->record : -1, w ? w->key : "", &items_};
    // Entries are dropped on every worker change; an edit reloads them from the record below.
    m.entries.clear();
    if (!w) {
      Show(d);
      return;
    }
    const VacationRecord& v = draft_.existing.vacation;
    // The context month is the vacation start when editing; otherwise it is the session's working
    // date, or today when that is empty. The context is read from the first day of that month.
    const Date month = Editing() ? v.start : (s_.workingDate.Empty() ? Today() : s_.workingDate);
    m.context = ReadCalculationContext(s_.selectedRecord, w->record,
                                       Date{1, month.month, month.year}, kVacationCalculation);
    m.type = kFinalReceipt;
    if (Editing()) {
      ui::SetText(d, kNumber, std::to_string(v.number));
      ui::SetText(d, kAcquisitionStart, DateText(v.acquisitionStart));
      ui::SetText(d, kAcquisitionEnd, DateText(v.acquisitionEnd));
      ui::SetText(d, kAbsences, std::to_string(v.absences));
      ui::SetText(d, kConcessionStart, DateText(v.start));
      ui::SetText(d, kConcessionEnd, DateText(v.end));
      ui::SetText(d, kDays, std::to_string(v.Days()));
      ui::SetText(d, kAbono, v.abonoDays ? std::to_string(v.abonoDays) : "");
      ui::SetText(d, kPayment, DateText(v.paymentDate));
      m.context.baseSalary = v.baseSalary;
      m.context.vacationStart = v.start;
      m.context.vacationDays = v.Days();
      m.entries = v.entries;
      // false keeps the stored days instead of proposing the entitled days.
      ComputePeriod(d, false);
      // The vacation as it was saved, which the clerk confirmed; a change of
      // its days or entries calculates it again.
      RecalculateReceipt(m, kRefreshTotals);
      Show(d);
      return;
    }
    WorkerFacts facts;
    ReadWorkerFacts(w->record, facts);
    // The next acquisition period starts at the date kept in the worker facts, or at the admission
    // when none is kept.
    const Date next = facts.vacationStart.Empty() ? w->admission : facts.vacationStart;
    ui::SetText(d, kAcquisitionStart, DateText(next));
    ui::SetText(d, kAcquisitionEnd, next.Empty() ? "" : DateText(AcquisitionEnd(next)));
    // A new vacation proposes the entitled days, which also fills the concession end and the pay.
    ComputePeriod(d, true);
  }

  bool LostFocus(ui::Dialog& d, int id) {
    switch (id) {
      case kAcquisitionStart: {
        const Date start = ReadDateControl(d, kAcquisitionStart);
        // A start typed here replaces the end with one year later less a day; an end typed
        // directly (next case) is kept as typed.
        if (!start.Empty()) ui::SetText(d, kAcquisitionEnd, DateText(AcquisitionEnd(start)));
        ComputePeriod(d, true);
        return true;
      }
      case kAcquisitionEnd:
        ReadDateControl(d, kAcquisitionEnd);
        ComputePeriod(d, true);
        return true;
      case kAbsences:
        ReadIntControl(d, kAbsences, true);
        ComputePeriod(d, true);
        return true;
      case kConcessionStart:
      case kDays:
      case kAbono:
        // Start, days and abono each recompute the concession end from the days and then re-enter
        // the pay.
        if (id == kConcessionStart)
          ReadDateControl(d, kConcessionStart);
        else
          ReadIntControl(d, id, true);
        ShowConcessionEnd(d);
        EnterPay(d);
        return true;
      case kConcessionEnd: {
        const Date start = ParseDate(ui::GetText(d, kConcessionStart));
        const Date end = ReadDateControl(d, kConcessionEnd);
        // Days are counted inclusively: 01/07 to 30/07 gives 29 + 1 = 30. A missing or reversed
        // date leaves the days as they were.
        if (!start.Empty() && !end.Empty() && CompareDates(end, start) >= 0)
          ui::SetText(d, kDays, std::to_string(DaysBetween(start, end) + 1));
        EnterPay(d);
        return true;
      }
      case kPayment:
        ReadDateControl(d, kPayment);
        return true;
    }
    return false;
  }

  // Months counted, entitled and granted days and the average of the
  // acquisition period; with `proposeDays` the vacation days become the
  // entitled days.
  void ComputePeriod(ui::Dialog& d, bool proposeDays) {
    const Date start = ParseDate(ui::GetText(d, kAcquisitionStart));
    const Date end = ParseDate(ui::GetText(d, kAcquisitionEnd));
    const WorkerRow* w = Worker(d);
    // Text that is not a number reads as 0 absences.
    const int absences = std::atoi(ui::GetText(d, kAbsences).c_str());
    const int months = CountedMonths(start, end);
    const int year = Today().year;
    // Granted days are 0 without a worker. The edited vacation's year and record are passed along
    // with the worker's key.
    const int granted = w ? GrantedDays(w->key, start, w->admission.year, year,
                                        draft_.existing.year, draft_.existing.record)
                          : 0;
    ReceiptModel& m = draft_.document;
    // average_ is kept for EnterPay, which uses it with the days and abono.
    average_ = w ? VacationAverage(&d, m, history_, start, end) : 0;
    draft_.entitledDays = EntitledDays(absences, months, granted);
    ui::SetText(d, kMonthsCounted, std::to_string(months));
    ui::SetText(d, kEntitled, std::to_string(draft_.entitledDays));
    ui::SetText(d, kGranted, std::to_string(granted));
    ui::SetText(d, kAverage, FormatNumber(average_, 2));
    ui::SetText(d, kBaseSalary, FormatNumber(m.context.baseSalary, 2));
    if (proposeDays) {
      // Zero entitled days leave the days empty, which ShowConcessionEnd turns into an empty end.
      ui::SetText(d, kDays, draft_.entitledDays ? std::to_string(draft_.entitledDays) : "");
      ShowConcessionEnd(d);
      EnterPay(d);
    }
  }

  void ShowConcessionEnd(ui::Dialog& d) {
    const Date start = ParseDate(ui::GetText(d, kConcessionStart));
    const int days = std::atoi(ui::GetText(d, kDays).c_str());
    ui::SetText(d, kConcessionEnd,
                start.Empty() || days <= 0 ? "" : DateText(AddDays(start, days - 1)));
  }

  void EnterPay(ui::Dialog& d) {
    // Without a worker nothing is entered and the list keeps what it shows.
    if (draft_.target.workerRecord < 0) return;
    EnterVacationPay(draft_.document, average_, ParseDate(ui::GetText(d, kConcessionStart)),
                     std::atoi(ui::GetText(d, kDays).c_str()),
                     std::atoi(ui::GetText(d, kAbono).c_str()));
    Show(d);
  }

  void Show(ui::Dialog& d) {
    const ReceiptModel& m = draft_.document;
    entries_.Show(d, m);
    ui::ClearItems(d, kMonthLines);
    // Month lines are listed only when the context holds vacation days and a start.
    if (m.context.vacationDays > 0 && !m.context.vacationStart.Empty()) {
      for (const VacationMonthLines& month : SplitVacation(m))
        for (const std::string& line : MonthLineTexts(month)) ui::AddItem(d, kMonthLines, line);
    }
  }

  void Save(ui::Dialog& d) {
    // Commits the focused field first so that a value still being typed is read.
    ui::CommitFocusedControl(d);
    VacationRecord& v = draft_.vacation;
    v.acquisitionStart = ParseDate(ui::GetText(d, kAcquisitionStart));
    v.acquisitionEnd = ParseDate(ui::GetText(d, kAcquisitionEnd));
    v.absences = std::atoi(ui::GetText(d, kAbsences).c_str());
    v.start = ParseDate(ui::GetText(d, kConcessionStart));
    // The end is read from its field rather than recomputed from the days field.
    v.end = ParseDate(ui::GetText(d, kConcessionEnd));
    v.abonoDays = std::atoi(ui::GetText(d, kAbono).c_str());
    v.paymentDate = ParseDate(ui::GetText(d, kPayment));
    const VacationSaveResult r = SaveVacation(&d, draft_, options_);
    if (r.focus) d.SetFocus(r.focus);
    // kRefused and kWriteFailed keep the dialog open so the clerk can correct or retry.
    if (r.outcome == VacationSaveOutcome::kSaved ||
        r.outcome == VacationSaveOutcome::kPeriodAdvanced)
      d.End(1);
  }

  Session& s_;
  const VacationSaveOptions options_;
  PayItemCatalog items_ = LoadPayItemCatalog();
  ReceiptHistory history_;
  VacationDraft draft_;
  std::vector<WorkerRow> workers_;
  double average_ = 0;
  // true becomes the offer's vacation flag each time the pay item combo is filled.
  EntryEditor entries_{EntryControls{}, true};
};

}  // namespace

long RunVacationDialog(ui::Window* owner, Session& s, const VacationSaveOptions& options,
                       const StoredVacation* editing) {
  VacationDialog dialog(s, options, editing);
  // Returns what DialogBox returns, which is 1 when Save ended the dialog.
  return ui::DialogBox("BOX303", owner, [&dialog](ui::Dialog& d, const ui::Event& e) {
    return dialog.Handle(d, e);
  });
}

}  // namespace tv
