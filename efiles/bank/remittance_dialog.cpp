/*
 * Runs the "Remessa" dialog: it lists the selected employer's workers who have a receipt in the
 * chosen competence and receipt type, and writes the chosen credits as a remittance file.
 * RemittanceForm keeps the employer's banks and the current credit offers. Its offers vector is
 * indexed the same as the kWorkers list, so every handler uses the list's item index directly into
 * offers. Changing the competence or receipt type rebuilds both. Typing an amount replaces one
 * offer's cents. Write checks the bank, credit date and selection, then consumes a remittance
 * number and hands a Remittance to WriteRemittanceFile.
 */
#include "efiles/bank/remittance_dialog.h"

#include <cmath>

#include "efiles/bank/remittance_sources.h"
#include "efiles/esocial_dialog_parts.h"
#include "payroll/receipt_type_rules.h"
#include "platform/sys/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "print/report_list.h"
#include "registers/employer_register.h"
#include "store/data_folder.h"
#include "text/control_forms.h"

namespace tv {
namespace {

enum : int {
  kCompetence = 102,
  kBank = 107,
  kReceipt = 108,
  kMovement = 123,
  kAmount = 131,
  kTotal = 132,
  kCreditDate = 140,
  kCount = 150,
  kFolder = 153,
  kWrite = 300,
  kPrint = 301,
  kAll = 310,
  kWorkers = 400,
};

constexpr const char* kCaption = "Remessa";

// The leading number of each entry is the code used. The receipt index goes to ReadCreditOffers,
// and the movement code is read with LeadingNumber.
const std::vector<std::string> kReceipts = {"0 - Folha", "1 - Adiantamento",
                                            "2 - Adiantamento 13º"};
const std::vector<std::string> kMovements = {"0 - Inclusão de crédito", "5 - Alteração",
                                             "9 - Exclusão"};

// An offer with a missing account part shows that reason in the 29 columns where the bank, agency,
// account and operation would go. The amount column is kept either way.
std::string WorkerLine(const CreditOffer& o) {
  std::string line;
  ui::AppendLeftIn(line, o.credit.name, 32);
  if (!o.missing.empty()) {
    ui::AppendLeftIn(line, "Conta incompleta: " + o.missing, 29);
  } else {
    ui::AppendLeftIn(line, o.bankNumber, 4);
    ui::AppendLeftIn(line, o.credit.agency, 5);
    ui::AppendLeftIn(line, o.credit.account + "-" + o.credit.accountDigit, 16);
    ui::AppendLeftIn(line, o.credit.accountOperation, 4);
  }
  ui::AppendRightIn(line, CentsText(o.credit.cents), 14);
  return line;
}

std::string EmployerNameOf(long record) {
  std::string name;
  ReadEmployerField(nullptr, nullptr, record, name, kEmployerName, 0);
  return name;
}

struct RemittanceForm {
  Session& s;
  std::vector<BankChoice> banks;
  std::vector<CreditOffer> offers;

  void ReadOffers(ui::Dialog& d) {
    const Date competence = ReadCompetenceControl(d, kCompetence, true);
    offers.clear();
    // An empty competence leaves the list empty; it does not read any receipts.
    if (!competence.Empty())
      ReadCreditOffers(&d, s.selectedEmployer, competence, CurrentItem(d, kReceipt), offers);
    ClearItems(d, kWorkers);
    for (const CreditOffer& o : offers) AddItem(d, kWorkers, WorkerLine(o));
    ShowTotals(d);
  }

  // The count and total of the chosen lines that will be written.
  void ShowTotals(ui::Dialog& d) {
    long long total = 0;
    int count = 0;
    for (size_t i = 0; i < offers.size(); ++i)
      if (Writable(d, i)) {
        total += offers[i].credit.cents;
        ++count;
      }
    SetText(d, kCount, std::to_string(count));
    SetText(d, kTotal, CentsText(total));
  }

  bool Writable(const ui::Dialog& d, size_t i) const {
    // A line is written only when it is chosen, its amount is above zero and its account has no
    // missing part.
    return IsChosen(d, kWorkers, static_cast<int>(i)) && offers[i].credit.cents > 0 &&
           offers[i].missing.empty();
  }

  // The amount typed for the current line replaces its net.
  void TakeAmount(ui::Dialog& d) {
    const int i = CurrentItem(d, kWorkers);
    const double amount = ReadAmountControlFixed(d, kAmount, 2);
    // The amount is read before the index is checked; with no current line it is discarded.
    if (i < 0 || static_cast<size_t>(i) >= offers.size()) return;
    // Example: 1500.75 typed becomes 150075 cents.
    offers[i].credit.cents = std::llround(amount * 100);
    const bool chosen = IsChosen(d, kWorkers, i);
    // The list item is rebuilt to show the new amount. Its chosen state and the current selection
    // are restored, because deleting and reinserting would lose them.
    DeleteItem(d, kWorkers, i);
    InsertItem(d, kWorkers, i, WorkerLine(offers[i]));
    SetChosen(d, kWorkers, i, chosen);
    SetCurrentItem(d, kWorkers, i);
    ShowTotals(d);
  }

  void Write(ui::Dialog& d) {
    const int bank = CurrentItem(d, kBank);
    if (bank < 0 || static_cast<size_t>(bank) >= banks.size()) {
      ui::MessageBox(&d, "Informe o banco.", kCaption, ui::kIconError);
      return;
    }
    const Date credit = ReadDateControl(d, kCreditDate);
    const sys::DateTime now = sys::Now();
    const Date today{now.day, now.month, now.year};
    // Crediting today is allowed; any earlier date, or an empty one, is refused.
    if (credit.Empty() || CompareDates(credit, today) < 0) {
      ui::MessageBox(&d, "A data do crédito não pode ser inferior à data atual.", kCaption,
                     ui::kIconError);
      return;
    }
    size_t writable = 0;
    for (size_t i = 0; i < offers.size(); ++i) writable += Writable(d, i) ? 1 : 0;
    if (writable == 0) {
      ui::MessageBox(&d, "Nenhum crédito selecionado.", kCaption, ui::kIconError);
      return;
    }
    Remittance r;
    r.bank = banks[bank].bank;
    // This is the last check before the number is taken. Once it succeeds, the number stays
    // consumed even if writing fails later.
    if (!ConsumeRemittanceNumber(&d, banks[bank].record, r.number)) return;
    r.employerName = EmployerNameOf(s.selectedRecord);
    r.generated = today;
    r.creditDate = credit;
    r.movement = LeadingNumber(d, kMovement);
    std::string incomplete;
    for (size_t i = 0; i < offers.size(); ++i) {
      // Chosen lines with an incomplete account are left out of the file but listed in the
      // summary. Chosen lines with zero amounts are dropped without mention.
      if (Writable(d, i)) r.credits.push_back(offers[i].credit);
      else if (IsChosen(d, kWorkers, static_cast<int>(i)) && !offers[i].missing.empty())
        incomplete += "\n" + offers[i].credit.name + ": " + offers[i].missing;
    }
    const std::string path = WriteRemittanceFile(&d, GetText(d, kFolder), r);
    // WriteRemittanceFile has already shown its own message when it returns an empty path.
    if (path.empty()) return;
    std::string summary = "Arquivo gravado: " + path +
                          "\nCréditos: " + std::to_string(r.credits.size()) +
                          "\nValor total: R$ " + GetText(d, kTotal);
    if (!incomplete.empty()) summary += "\nNão incluídos (conta incompleta):" + incomplete;
    ui::MessageBox(&d, summary, kCaption, ui::kIconInformation);
  }

  void Print(ui::Dialog& d) {
    ReportWindow report;
    report.window = &d;
    report.reportId = 413;
    report.title = "Remessa bancária";
    report.employer.name = EmployerNameOf(s.selectedRecord);
    report.period = GetText(d, kCompetence);
    PrintReportList(&d, report, false);
  }
};

}  // namespace

long RunRemittanceDialog(ui::Window* owner, Session& s) {
  if (!RequireEmployer(owner, s)) return 0;
  RemittanceForm form{s, EmployerBanks(s.selectedEmployer), {}};
  return ui::DialogBox("BOX413", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      std::vector<std::string> banks;
      for (const BankChoice& b : form.banks) banks.push_back(b.text);
      // The first bank is preselected only when the employer has at least one.
      FillCombo(d, kBank, banks, banks.empty() ? -1 : 0);
      FillCombo(d, kReceipt, kReceipts, 0);
      FillCombo(d, kMovement, kMovements, 0);
      SetText(d, kFolder, OutputFolder());
      form.ShowTotals(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    // Offers are rebuilt when the competence field loses focus or the receipt type changes.
    if (e.id == kCompetence && e.notify == ui::Notify::LostFocus) form.ReadOffers(d);
    else if (e.id == kReceipt && e.notify == ui::Notify::SelChange) form.ReadOffers(d);
    else if (e.id == kCreditDate && e.notify == ui::Notify::LostFocus) ReadDateControl(d, kCreditDate);
    else if (e.id == kAmount && e.notify == ui::Notify::LostFocus) form.TakeAmount(d);
    else if (e.id == kWorkers && e.notify == ui::Notify::SelChange) {
      const int i = CurrentItem(d, kWorkers);
      // Selecting a line copies its amount into the amount field so it can be edited.
      if (i >= 0 && static_cast<size_t>(i) < form.offers.size())
        SetText(d, kAmount, CentsText(form.offers[i].credit.cents));
      form.ShowTotals(d);
    } else if (e.id == kAll && e.notify == ui::Notify::Clicked) {
      // Index -1 marks every line as chosen.
      SetChosen(d, kWorkers, -1, true);
      form.ShowTotals(d);
    } else if (e.id == kWrite && e.notify == ui::Notify::Clicked) form.Write(d);
    else if (e.id == kPrint && e.notify == ui::Notify::Clicked) form.Print(d);
    else return false;
    return true;
  });
}

}  // namespace tv
