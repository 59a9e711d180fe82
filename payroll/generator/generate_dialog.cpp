#include "payroll/generator/generate_dialog.h"

#include "payroll/generator/generate_receipts.h"
#include "payroll/receipt/payment_date.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_pump.h"
#include "registers/employer_register.h"
#include "store/field_text.h"
#include "store/record_file.h"
#include "store/record_scan.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Gerar Recibos de Salário";
constexpr size_t kShownProblems = 10;

const char* const kEmployerOptions[] = {"0 - Empregador selecionado", "1 - Todos os empregadores"};
const char* const kExistingOptions[] = {"0 - Pular recibos já gerados",
                                        "1 - Manter lançamentos e recalcular",
                                        "2 - Descartar lançamentos"};
const char* const kContentOptions[] = {"0 - Recibo final", "1 - Adiantamento salarial",
                                       "3 - Adiantamento do 13º salário"};

template <size_t N>
void FillCombo(ui::Dialog& d, int id, const char* const (&options)[N]) {
  for (const char* option : options) ui::AddItem(d, id, option);
  ui::SetCurrentItem(d, id, 0);
}

int ChosenNumber(const ui::Dialog& d, int id) {
  return static_cast<int>(LeadingInteger(ui::GetText(d, id)));
}

std::vector<EmployerChoice> EveryEmployer() {
  std::vector<EmployerChoice> employers;
  const FieldDef& code = EmployerRegister().fields[kEmployerCode];
  sys::File file = OpenForRead(kEmployerFile);
  ForEachRecord(file, kEmployerRecordLength, [&](const char* record, long n) {
    if (record[kEmployerRecordLength - 1] == kDeletedMark) return true;
    const std::string key = FieldText(record + code.offset, kEmployerKeyWidth);
    if (!key.empty()) employers.push_back({n, key});
    return true;
  });
  return employers;
}

void ShowProblems(ui::Window* owner, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string text;
  for (size_t i = 0; i < problems.size() && i < kShownProblems; ++i) text += problems[i] + "\n";
  if (problems.size() > kShownProblems)
    text += "... e mais " + std::to_string(problems.size() - kShownProblems) + ".\n";
  text.pop_back();
  ui::MessageBox(owner, text, kCaption, ui::kIconWarning);
}

class GenerateDialog {
 public:
  GenerateDialog(Session& s, CompetenceLimitCheck limit) : s_(s), limit_(limit) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Init(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.notify == ui::Notify::LostFocus && e.id == kGenerateCompetence) {
      ReadCompetenceControl(d, kGenerateCompetence, true);
      ProposeDate(d);
      return true;
    }
    if (e.notify == ui::Notify::LostFocus && e.id == kPaymentDateControl) {
      ReadDateControl(d, kPaymentDateControl);
      return true;
    }
    if (e.notify == ui::Notify::SelChange && e.id == kGenerateContent) {
      ProposeDate(d);
      return true;
    }
    if (e.notify == ui::Notify::Clicked && e.id == kGenerateButton) {
      Generate(d);
      return true;
    }
    return false;
  }

 private:
  Date WorkingMonth() const { return s_.workingDate.Empty() ? Today() : s_.workingDate; }

  void Init(ui::Dialog& d) {
    const Date month = WorkingMonth();
    ui::SetText(d, kGenerateCompetence, FormatCompetence({1, month.month, month.year}));
    FillCombo(d, kGenerateEmployers, kEmployerOptions);
    FillCombo(d, kGenerateExisting, kExistingOptions);
    FillCombo(d, kGenerateContent, kContentOptions);
    ProposeDate(d);
  }

  void ProposeDate(ui::Dialog& d) {
    const Date competence = ReadCompetenceControl(d, kGenerateCompetence, true);
    if (competence.Empty()) return;
    ui::SetText(d, kPaymentDateControl,
                FormatDate(ProposedPaymentDate(competence, ChosenNumber(d, kGenerateContent))));
  }

  bool ReadInput(ui::Dialog& d, GeneratorInput& in) {
    in.competence = ReadCompetenceControl(d, kGenerateCompetence, true);
    if (in.competence.Empty()) {
      ui::MessageBox(&d, "Informe a competência.", kCaption, ui::kIconError);
      d.SetFocus(kGenerateCompetence);
      return false;
    }
    const Date month = WorkingMonth();
    if (CompareCompetences(in.competence, month) != 0 &&
        ui::MessageBox(&d, "Confirma a geração de um mês diferente do atual?", kCaption,
                       ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2) != ui::kAnswerYes)
      return false;
    if (ChosenNumber(d, kGenerateEmployers) == 1) {
      in.employers = EveryEmployer();
    } else if (!s_.selectedEmployer.empty()) {
      in.employers.push_back({s_.selectedRecord, s_.selectedEmployer});
    } else {
      ui::MessageBox(&d, "É preciso selecionar um empregador.", kCaption, ui::kIconError);
      return false;
    }
    in.paymentDate = ReadDateControl(d, kPaymentDateControl);
    in.existing = ChosenNumber(d, kGenerateExisting);
    in.content = ChosenNumber(d, kGenerateContent);
    in.item = ChosenNumber(d, kGenerateItem);
    in.itemReference = Trim(ui::GetText(d, kGenerateReference));
    in.competenceLimit = limit_;
    const std::string path = Trim(ui::GetText(d, kGenerateFile));
    in.importPath = path;
    if (!path.empty() && !ReadImportFile(&d, path, LoadPayItemCatalog(), in.imports)) {
      d.SetFocus(kGenerateFile);
      return false;
    }
    return true;
  }

  void Generate(ui::Dialog& d) {
    GeneratorInput in;
    if (!ReadInput(d, in)) return;
    const GeneratorResult result = GenerateReceipts(&d, in, [&](int done, int total) {
      ui::SetText(d, kGenerateProgress,
                  "Trabalhador " + std::to_string(done + 1) + " de " + std::to_string(total));
      return !ui::PeekMessage2(&d, true);
    });
    ui::SetText(d, kGenerateProgress, "");
    if (result.refused) return;
    ShowProblems(&d, result.problems);
    ui::MessageBox(&d, GeneratorSummary(result), kCaption, ui::kIconInformation);
  }

  Session& s_;
  CompetenceLimitCheck limit_;
};

}  // namespace

long RunGenerateDialog(ui::Window* owner, Session& s, CompetenceLimitCheck limit) {
  GenerateDialog dialog(s, limit);
  return ui::DialogBox("BOX301", owner,
                       [&](ui::Dialog& d, const ui::Event& e) { return dialog.Handle(d, e); });
}

}  // namespace tv
