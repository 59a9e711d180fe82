/*
 * Runs the BOX302 dialog through a handler object whose state lasts as long as the dialog. Init
 * picks the employer key and a starting competence from the session. Load fills the list with one
 * line per stored receipt, keeping `receipts_` in the same order as the list's lines. Leaving the
 * competence field with a new value reloads the list, and "&Imprimir" prints the chosen lines'
 * receipts in one job.
 */
#include "print/forms/receipt_print_window.h"

#include <string>
#include <vector>

#include "payroll/receipt/receipt_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "print/forms/competence_receipts.h"
#include "print/forms/receipt_print.h"
#include "print/forms/record_texts.h"
#include "text/control_forms.h"

namespace tv {
namespace {

constexpr int kCompetence = 102;
constexpr int kMessage = 120;
constexpr int kList = 400;
constexpr int kPrint = 330;
// The most characters read from the message field when printing.
constexpr size_t kMessageLimit = 200;  // characters
// Column widths of the code and the name in each list line.
constexpr size_t kCodeWidth = 11;
constexpr size_t kNameWidth = 41;
constexpr char kCaption[] = "Imprimir Recibos";

class ReceiptPrintWindow {
 public:
  explicit ReceiptPrintWindow(Session& s) : s_(s) {}

  // Returns true for the events it handles and false so the dialog treats the rest itself.
  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Init(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kCompetence && e.notify == ui::Notify::LostFocus) {
      const Date typed = ReadCompetenceControl(d, kCompetence, true);
      // Reloading only on a real change keeps the user's choices when the field is left unchanged.
      if (typed != competence_) {
        competence_ = typed;
        Load(d);
      }
      return true;
    }
    if (e.id == kPrint && e.notify == ui::Notify::Clicked) {
      Print(d);
      return true;
    }
    return false;
  }

 private:
  void Init(ui::Dialog& d) {
    // Without a selected employer, the dialog closes with 0 before any state is set.
    if (s_.selectedEmployer.empty()) {
      ui::MessageBox(&d, "É preciso selecionar um empregador.", "Tirvano", ui::kIconError);
      d.End(0);
      return;
    }
    employerKey_ = EmployerKeyOf(s_.selectedRecord);
    // The starting competence takes the month and year of the session's working date, or of today
    // when that date is empty.
    const Date month = s_.workingDate.Empty() ? Today() : s_.workingDate;
    competence_ = {1, month.month, month.year};
    ui::SetText(d, kCompetence, FormatCompetence(competence_));
    Load(d);
  }

  // The workers with a receipt of the competence, every line chosen.
  void Load(ui::Dialog& d) {
    // Both the list and `receipts_` are cleared first, so a failed or skipped load leaves them
    // empty and Print reports no receipts.
    receipts_.clear();
    ui::ClearItems(d, kList);
    ReceiptHistory history;
    // An empty competence skips loading altogether.
    if (!competence_.Empty() && LoadReceiptHistory(&d, history, {competence_}))
      receipts_ = EmployerReceipts(employerKey_, history, competence_);
    for (const WorkerReceipt& r : receipts_) {
      std::string line;
      ui::AppendLeftIn(line, r.code, kCodeWidth);
      ui::AppendLeftIn(line, r.name, kNameWidth);
      ui::AddItem(d, kList, line);
    }
    // Index -1 chooses every line.
    ui::SetChosen(d, kList, -1, true);
  }

  void Print(ui::Dialog& d) {
    if (competence_.Empty()) {
      ui::MessageBox(&d, "Informe a competência.", kCaption, ui::kIconWarning);
      d.SetFocus(kCompetence);
      return;
    }
    if (receipts_.empty()) {
      ui::MessageBox(&d, kNoStoredReceipts, kCaption, ui::kIconInformation);
      return;
    }
    std::vector<WorkerReceipt> chosen;
    for (size_t i = 0; i < receipts_.size(); ++i)
      if (ui::IsChosen(d, kList, static_cast<int>(i))) chosen.push_back(receipts_[i]);
    if (chosen.empty()) {
      ui::MessageBox(&d, "Nenhum item selecionado.", kCaption, ui::kIconWarning);
      return;
    }
    // The result is ignored, and the dialog stays open after printing.
    PrintStoredReceipts(&d, s_.selectedRecord, competence_, chosen,
                        ui::GetText(d, kMessage, kMessageLimit));
  }

  // The session is held by reference, so it must outlive the window.
  Session& s_;
  std::string employerKey_;
  Date competence_;
  std::vector<WorkerReceipt> receipts_;
};

}  // namespace

long RunReceiptPrintWindow(ui::Window* owner, Session& s) {
  ReceiptPrintWindow window(s);
  // The lambda captures `window` by reference; `window` lives on this stack frame for as long as
  // DialogBox runs.
  return ui::DialogBox("BOX302", owner,
                       [&](ui::Dialog& d, const ui::Event& e) { return window.Handle(d, e); });
}

}  // namespace tv
