/*
 * Runs the receipt dialog for the session's employer. It picks a worker, receipt type and
 * competence, and loads the stored receipt or a new one into a ReceiptModel. It then edits the
 * entries and payment date, recalculating and redisplaying after each change. Save goes through
 * SaveReceipt and moves the focus to the field that failed. Print passes the shown model to the
 * printer supplied by the caller.
 */
#include "payroll/receipt_dialog.h"

#include <string>
#include <vector>

#include "payroll/averages/average_detail.h"
#include "payroll/entry_checks.h"
#include "payroll/entry_list.h"
#include "payroll/entry_unit.h"
#include "payroll/generator/worker_roster.h"
#include "payroll/pay_item_list.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/month_salary.h"
#include "payroll/receipt/payment_date.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_opening.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "store/saved_note.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Recibo";
// An item whose base field holds 80 takes the typed amount as is and is never computed.
constexpr int kFixedBase = 80;  // "Fixo": the amount typed

const char* const kTypeOptions[] = {"0 - Final", "1 - Adiantamento salarial",
                                    "2 - Adiantamento do 13º salário"};

class ReceiptDialog {
 public:
  // m_ points at this object's own catalog and history, so the dialog object must stay in place
  // while the dialog runs.
  ReceiptDialog(Session& s, CompetenceLimitCheck limit, ReceiptPrinter print)
      : s_(s), limit_(limit), print_(print) {
    m_.items = &items_;
    m_.history = &history_;
  }

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Init(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.notify == ui::Notify::LostFocus) return LostFocus(d, e.id);
    // Changing the worker or the type loads a different receipt.
    if (e.notify == ui::Notify::SelChange && (e.id == kReceiptWorker || e.id == kReceiptType)) {
      Reload(d);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    switch (e.id) {
      case kReceiptEarnings:
      // Switching between earnings and deductions refills the item list of that kind.
      case kReceiptDeductions: FillItemChoice(d); return true;
      case kReceiptAdd: Add(d); return true;
      case kReceiptRemove: Remove(d); return true;
      case kReceiptAverages: ShowAverages(d); return true;
      case kReceiptSave: Save(d); return true;
      case kReceiptPrint: Print(d); return true;
    }
    return false;
  }

 private:
  void Init(ui::Dialog& d) {
    workers_ = ReadEmployerWorkers(s_.selectedEmployer);
    // Defaults to the first worker, or to the session's current record when it is in the list.
    int chosen = workers_.empty() ? -1 : 0;
    for (size_t i = 0; i < workers_.size(); ++i) {
      ui::AddItem(d, kReceiptWorker, WorkerLine(workers_[i]));
      if (workers_[i].record == s_.currentRecord) chosen = static_cast<int>(i);
    }
    ui::SetCurrentItem(d, kReceiptWorker, chosen);
    for (const char* option : kTypeOptions) ui::AddItem(d, kReceiptType, option);
    ui::SetCurrentItem(d, kReceiptType, 0);
    // The competence is always day 1 of the working date's month, or of today's month without a
    // working date.
    const Date month = s_.workingDate.Empty() ? Today() : s_.workingDate;
    competence_ = {1, month.month, month.year};
    ui::SetText(d, kReceiptCompetence, FormatCompetence(competence_));
    ui::SetChecked(d, kReceiptEarnings, true);
    ui::Enable(d, kReceiptPrint, print_ != nullptr);
    Reload(d);
    // The receipt is its entries and its payment date; the other controls
    // choose which receipt is shown.
    d.GuardChanges(kReceiptSave, {kReceiptEntries, kPaymentDateControl});
  }

  bool LostFocus(ui::Dialog& d, int id) {
    switch (id) {
      case kReceiptCompetence: {
        const Date typed = ReadCompetenceControl(d, kReceiptCompetence, true);
        // An emptied competence clears only the model's competence, without reloading, so the save
        // then asks for one.
        if (typed != competence_) {
          competence_ = typed;  // none: the save asks for one
          if (typed.Empty()) m_.context.competence = {};
          else Reload(d);
        }
        return true;
      }
      case kPaymentDateControl:
        m_.paymentDate = ReadDateControl(d, kPaymentDateControl);
        Recalculate(d);
        return true;
      case kReceiptReference:
        // The reference is normalised to the chosen item's unit before an amount is proposed from
        // it.
        ui::SetText(d, kReceiptReference,
                    NormaliseReference(ChosenCode(d), UnitOf(ChosenCode(d)),
                                       ui::GetText(d, kReceiptReference)));
        ProposeAmount(d);
        return true;
      case kReceiptAmount:
        if (AcceptTypedAmount(d, kReceiptAmount)) ReadAmountControlFixed(d, kReceiptAmount, 2);
        return true;
    }
    return false;
  }

  const WorkerRow* ChosenWorker(const ui::Dialog& d) const {
    const int i = ui::CurrentItem(d, kReceiptWorker);
    return i >= 0 && static_cast<size_t>(i) < workers_.size() ? &workers_[static_cast<size_t>(i)]
                                                               : nullptr;
  }

  int ChosenCode(const ui::Dialog& d) const {
    return static_cast<int>(LeadingInteger(ui::GetText(d, kReceiptItem)));
  }

  std::string UnitOf(int code) const {
    return EntryUnitName(CatalogItem(m_, code), code, m_.context.salaryUnit);
  }

  bool TypedAmount(int code) const {
    const PayItemRecord* item = CatalogItem(m_, code);
    return item && LeadingInteger((*item)[kFieldBase]) == kFixedBase;
  }

  void FillItemChoice(ui::Dialog& d) {
    EntryOffer offer;
    offer.combo = kReceiptItem;
    offer.deductions = ui::IsChecked(d, kReceiptDeductions);
    offer.thirteenth = competence_.month == kThirteenthMonth;
    LoadPayItemList(d, 1, offer);
  }

  // The stored receipt of the worker, competence and type, or a new one.
  void Reload(ui::Dialog& d) {
    FillItemChoice(d);
    const WorkerRow* w = ChosenWorker(d);
    const int type = ui::CurrentItem(d, kReceiptType);
    OpenedReceipt opened;
    // Clearing first means a refused or failed open leaves an empty receipt rather than the
    // previous one.
    m_.context = {};
    m_.entries.clear();
    // The receipt as the file holds it now, whatever was loaded before.
    history_.Forget(competence_);
    // The history is loaded only with a worker chosen, and the receipt is opened only after the
    // history loads.
    if (w && LoadReceiptHistory(&d, history_, HistoryCompetences(competence_)) &&
        OpenReceipt(&d, m_, s_.selectedRecord, w->record, competence_, type, opened)) {
      if (opened.unknownItem)
        ui::MessageBox(&d, UnknownPayItemText(w->key, opened.unknownItem), kCaption,
                       ui::kIconWarning);
      // Only a new final receipt gets the worker's fixed entries.
      if (!opened.stored && type == kFinalReceipt) AddFixedEntries(m_, w->fixed.entries);
    }
    // Competence and type are set after the open, whether or not it succeeded.
    m_.context.competence = competence_;
    m_.type = type;
    ui::SetText(d, kPaymentDateControl, FormatDate(m_.paymentDate));
    Recalculate(d);
    // The loaded state is the baseline for change tracking.
    d.MarkUnchanged();
  }

  void ProposeAmount(ui::Dialog& d) {
    const int code = ChosenCode(d);
    // Items with a typed amount, or no code chosen, get no proposal.
    if (code <= 0 || TypedAmount(code)) return;
    const double amount = ComputeItemValue(m_, code, ui::GetText(d, kReceiptReference), 0,
                                           ParseNumber(ui::GetText(d, kReceiptAmount)));
    ui::SetText(d, kReceiptAmount, amount > 0 ? FormatNumber(amount, 2) : "");
  }

  void Add(ui::Dialog& d) {
    const int code = ChosenCode(d);
    if (code <= 0 || !AcceptTypedAmount(d, kReceiptAmount)) return;
    const std::string reference = Trim(ui::GetText(d, kReceiptReference));
    const double typed = ReadAmountControlFixed(d, kReceiptAmount, 2);
    const double amount =
        TypedAmount(code) ? typed : ComputeItemValue(m_, code, reference, 0, typed);
    const EntryInput input{code, UnitOf(code), reference, amount, MonthSalary(m_)};
    if (!CheckEntryInput(&d, input)) return;
    // Anything not checked as a deduction is entered as kRegisterKind.
    const int kind = ui::IsChecked(d, kReceiptDeductions) ? kDeduction : kRegisterKind;
    AddEntry(m_, kind, code, reference, amount, 0);
    ui::SetText(d, kReceiptReference, "");
    ui::SetText(d, kReceiptAmount, "");
    Recalculate(d);
  }

  void Remove(ui::Dialog& d) {
    const int line = ui::CurrentItem(d, kReceiptEntries);
    // A line outside the entries is handed to DeleteChosenEntry.
    if (line < 0 || static_cast<size_t>(line) >= m_.entries.size()) {
      DeleteChosenEntry(d, kReceiptEntries);  // says how to choose one
      return;
    }
    // List lines and entries share the same order, because Show adds the entries in order.
    m_.entries.erase(m_.entries.begin() + line);
    Recalculate(d);
  }

  void ShowAverages(ui::Dialog& d) {
    std::string text;
    for (const std::string& line : AverageDetailLines(m_)) text += line + "\n";
    if (text.empty()) text = "Não há médias para este recibo.\n";
    // The text always ends in a newline here, and only that trailing newline is removed.
    text.pop_back();
    ui::MessageBox(&d, text, "Médias", ui::kIconInformation);
  }

  void Save(ui::Dialog& d) {
    SaveReceiptOptions options;
    options.competenceLimit = limit_;
    // The default options make the save interactive and announce success.
    const SaveOutcome outcome = SaveReceipt(&d, m_, options);
    const bool saved = outcome == SaveOutcome::kSaved;
    switch (outcome) {
      case SaveOutcome::kSaved:
        // Keeps the history holding what the file now holds for this competence.
        history_.Put(competence_, StoredFromModel(m_));
        if (const WorkerRow* w = ChosenWorker(d))
          NoteSaved(s_, d.caption + " " + FormatCompetence(competence_) + " " + WorkerLine(*w));
        break;
      case SaveOutcome::kNoWorker: d.SetFocus(kReceiptWorker); break;
      case SaveOutcome::kNoCompetence:
      case SaveOutcome::kCompetenceLimit: d.SetFocus(kReceiptCompetence); break;
      case SaveOutcome::kPaymentDate: d.SetFocus(kPaymentDateControl); break;
      case SaveOutcome::kReceiptType: d.SetFocus(kReceiptType); break;
      case SaveOutcome::kEntryLimit: d.SetFocus(kReceiptEntries); break;
      case SaveOutcome::kWriteFailed:
      case SaveOutcome::kChangedElsewhere: break;
    }
    // Redisplays after every outcome; only a successful save also marks the dialog unchanged.
    Show(d);
    if (saved) d.MarkUnchanged();
  }

  // The receipt as it is shown, saved or not.
  void Print(ui::Dialog& d) {
    if (!print_) return;
    const WorkerRow* w = ChosenWorker(d);
    if (competence_.Empty()) {
      ui::MessageBox(&d, "Informe a competência.", kCaption, ui::kIconWarning);
      d.SetFocus(kReceiptCompetence);
      return;
    }
    // Refuses without a chosen worker or without any entry.
    if (!w || m_.entries.empty()) {
      ui::MessageBox(&d, "O recibo não tem lançamentos para imprimir.", kCaption,
                     ui::kIconWarning);
      return;
    }
    print_(&d, m_, s_.selectedRecord, w->record);
  }

  void Recalculate(ui::Dialog& d) {
    RecalculateReceipt(m_, kRecalculate);
    Show(d);
  }

  void Show(ui::Dialog& d) {
    ui::ClearItems(d, kReceiptEntries);
    for (const ReceiptEntry& e : m_.entries) ui::AddItem(d, kReceiptEntries, EntryLine(e));
    ui::ClearItems(d, kReceiptPrevious);
    for (const auto& [code, amount] : m_.previous.byCode)
      ui::AddItem(d, kReceiptPrevious, ZeroFillLeft(std::to_string(code), 3) + " " +
                                           FormatNumber(amount, 2));
    const ReceiptTotals& t = m_.totals;
    const double totals[] = {t.earnings, t.deductions, t.net, t.fgtsBase,
                             t.inssBase, t.irrfBase,   t.fgts};
    // The seven totals fill seven consecutive controls from kReceiptTotals, in the order of the
    // array.
    for (int i = 0; i < 7; ++i) ui::SetText(d, kReceiptTotals + i, FormatNumber(totals[i], 2));
  }

  Session& s_;
  CompetenceLimitCheck limit_;
  ReceiptPrinter print_;
  PayItemCatalog items_ = LoadPayItemCatalog();
  ReceiptHistory history_;
  ReceiptModel m_;
  std::vector<WorkerRow> workers_;
  Date competence_;
};

}  // namespace

long RunReceiptDialog(ui::Window* owner, Session& s, CompetenceLimitCheck limit,
                      ReceiptPrinter print) {
  ReceiptDialog dialog(s, limit, print);
  return ui::DialogBox("BOX300", owner,
                       [&](ui::Dialog& d, const ui::Event& e) { return dialog.Handle(d, e); });
}

}  // namespace tv
