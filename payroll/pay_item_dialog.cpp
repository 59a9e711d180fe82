// BOX601 "Cadastro de Rubrica".
#include "payroll/pay_item_dialog.h"

#include <algorithm>
#include <cstdio>

#include "payroll/pay_item_codes.h"
#include "payroll/pay_item_register.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "resources/shipped_files.h"
#include "store/option_texts.h"
#include "store/record_data.h"
#include "store/record_delete.h"
#include "store/record_search.h"
#include "store/saved_note.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kCode = 100;
constexpr int kMultiplier = 108;
constexpr int kTermination = 117;
constexpr int kNumericCode = 118;
constexpr int kNature = 119;
constexpr int kSave = 300;
constexpr int kMultiplierHelp = 331;
constexpr int kListDialogList = 400;
constexpr int kListDialogCount = 150;

constexpr char kCaption[] = "Cadastro";
constexpr char kOptionSection[] = "601";
constexpr char kReservedChange[] =
    "Este é um código reservado (não pode ser alterado).\n\nOs códigos livres são de 700 a 849.";
constexpr char kReservedDelete[] =
    "Este é um código reservado (não pode ser excluído).\n\nOs códigos livres são de 700 a 849.";
constexpr char kOutsideRange[] = "O código deve estar entre 700 e 849.";
constexpr char kMultiplierHelpText[] =
    "Informe apenas se a BC possuir um adicional ou redutor.\n\nExemplo: 1,50 adiciona "
    "50%\nExemplo: 0,20 reduz para 20%";

// The combo boxes: the field stores the leading `width` characters of the
// chosen option; a new item starts with `newItem`.
struct OptionCombo {
  int control;
  int width;
  const char* newItem;
};
constexpr OptionCombo kCombos[] = {{102, 1, "1"},  {106, 1, "0"},  {107, 2, "80"},
                                   {109, 2, "00"}, {110, 2, "00"}, {111, 2, "9"},
                                   {113, 1, "0"},  {114, 1, "0"},  {kNature, 4, ""}};

const FieldWidths kWidths(kPayItemWidths);
constexpr KeySpec kCodeKey{{{kCode, 0, 4}}};

int TypedCode(const ui::Dialog& d) {
  return static_cast<int>(LeadingInteger(ui::GetText(d, kCode)));
}

void FillCombos(ui::Dialog& d) {
  bool read = true;
  for (const OptionCombo& c : kCombos) {
    std::vector<std::string> texts;
    read = ReadOptionTexts(resources::ShippedFile(kOptionFileName), kOptionSection, c.control,
                           texts) &&
           read;
    for (const std::string& text : texts) ui::AddItem(d, c.control, text);
  }
  if (!read) {
    ui::MessageBox(&d, std::string("Erro ao ler as opções do arquivo ") + kOptionFileName + ".",
                   kCaption, ui::kIconWarning);
  }
}

// The combos an item cannot be saved without: the kind and the three
// incidences.
struct RequiredChoice {
  int control;
  const char* message;
};
constexpr RequiredChoice kRequiredChoices[] = {{102, "Informe o tipo da rubrica."},
                                               {109, "Informe a incidência de FGTS."},
                                               {110, "Informe a incidência de INSS."},
                                               {111, "Informe a incidência de IRRF."}};

// False, with the focus on the first of them that shows no option.
bool RequiredChoicesMade(ui::Dialog& d) {
  for (const RequiredChoice& c : kRequiredChoices) {
    if (ui::CurrentItem(d, c.control) >= 0 && !Trim(ui::GetText(d, c.control)).empty()) continue;
    ui::MessageBox(&d, c.message, kCaption, ui::kIconError);
    d.SetFocus(c.control);
    return false;
  }
  return true;
}

// Each combo shows the option that begins with its stored code; a code
// without an option stays as it is, so that saving keeps it.
void ShowChoices(ui::Dialog& d) {
  for (const OptionCombo& c : kCombos) ui::ChooseByTyping(d, c.control, c.width);
}

// Shown blank when zero.
void NormaliseMultiplier(ui::Dialog& d) {
  if (!AcceptTypedAmount(d, kMultiplier)) return;
  if (ReadAmountControl(d, kMultiplier, 2, 4, true) == 0) ui::SetText(d, kMultiplier, "");
}

// A line of the termination form, optionally with a sub-line: "50", "95.1".
void NormaliseTerminationLine(ui::Dialog& d) {
  const std::string text = Trim(ui::GetText(d, kTermination));
  const long long line = LeadingInteger(text);
  const size_t dot = text.find_first_of(".,");
  const long long subLine = dot == std::string::npos ? 0 : LeadingInteger(text.substr(dot + 1));
  char out[48] = "";
  if (line > 0 && subLine > 0)
    std::snprintf(out, sizeof out, "%lld.%lld", line, subLine);
  else if (line > 0)
    std::snprintf(out, sizeof out, "%lld", line);
  const bool fits = ui::Utf8Length(out) <= static_cast<size_t>(kPayItemWidths[kFieldTermination]);
  ui::SetText(d, kTermination, fits ? out : "");
}

// The four digits of natRubr, shown with the name of the nature when the
// option file has it.
void NormaliseNature(ui::Dialog& d) {
  ui::SetText(d, kNature, DigitsOnly(ui::GetText(d, kNature), 4));
  ui::ChooseByTyping(d, kNature, 4);
}

class PayItemDialog {
 public:
  explicit PayItemDialog(Session& s) : s_(s), opened_(s.dialogMode == kModeOpen) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) return Init(d);
    if (e.message != ui::Message::Command) return false;
    if (e.notify == ui::Notify::LostFocus) {
      if (e.id == kCode) FormatCode(d, kCode, 3);
      if (e.id == kMultiplier) NormaliseMultiplier(d);
      if (e.id == kTermination) NormaliseTerminationLine(d);
      if (e.id == kNature) NormaliseNature(d);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    switch (e.id) {
      case kMultiplierHelp:
        ui::MessageBox(&d, kMultiplierHelpText, "Multiplicador", ui::kIconInformation);
        return true;
      case kSave:
        Save(d);
        return true;
    }
    return false;
  }

 private:
  bool Init(ui::Dialog& d) {
    FillCombos(d);
    if (opened_) {
      if (!ReadData(d, kPayItemFile, kPayItemRecordLength, kWidths, s_.currentRecord)) {
        d.End(0);
        return true;
      }
      originalCode_ = TypedCode(d);
      if (ParseNumber(ui::GetText(d, kMultiplier)) == 0) ui::SetText(d, kMultiplier, "");
    } else {
      for (const OptionCombo& c : kCombos) ui::SetText(d, c.control, c.newItem);
      ui::SetText(d, kNumericCode, "N");
    }
    ShowChoices(d);
    d.SetFocus(kCode);
    d.GuardChanges(kSave);
    return true;
  }

  void Save(ui::Dialog& d) {
    ui::CommitFocusedControl(d);
    if (opened_ && !IsOperatorItem(originalCode_)) {
      ui::MessageBox(&d, kReservedChange, kCaption, ui::kIconError);
      return;
    }
    if (!IsOperatorItem(TypedCode(d))) {
      ui::MessageBox(&d, kOutsideRange, kCaption, ui::kIconError);
      d.SetFocus(kCode);
      return;
    }
    if (!RequiredChoicesMade(d)) return;
    long n = opened_ ? s_.currentRecord : -1;
    if (CheckCode(d, kPayItemFile, kPayItemRecordLength, n, 0, kCodeKey)) return;
    if (!SaveData(d, kPayItemFile, kPayItemRecordLength, kWidths, n, opened_ ? 0 : 1, 1)) return;
    s_.currentRecord = n;
    NoteSaved(s_, d.caption + " " + ui::GetText(d, kCode));
    d.End(1);
  }

  Session& s_;
  const bool opened_;
  int originalCode_ = 0;
};

}  // namespace

void OpenPayItemDialog(ui::Window* owner, Session& s) {
  PayItemDialog dialog(s);
  ui::DialogBox("BOX601", owner,
                [&](ui::Dialog& d, const ui::Event& e) { return dialog.Handle(d, e); });
}

std::vector<std::string> PayItemListLines(const Session&, const std::string& reference) {
  const std::string key = Trim(reference);
  std::vector<PayItemRecord> items = ReadPayItemRegister();
  std::stable_sort(items.begin(), items.end(), [](const PayItemRecord& a, const PayItemRecord& b) {
    return a.Code() < b.Code();
  });
  std::vector<std::string> lines;
  for (const PayItemRecord& item : items) {
    if (!ContainsKey(item[kFieldCode], key) && !ContainsKey(item[kFieldDescription], key))
      continue;
    lines.push_back(ui::LeftIn(item[kFieldCode], 11) + ui::LeftIn(item[kFieldDescription], 49) +
                    std::to_string(item.number));
  }
  return lines;
}

bool DeletePayItem(ui::Dialog& list, Session& s, int lineIndex) {
  std::string code, description;
  if (!ReadPayItemField(&list, s.currentRecord, code, kFieldCode, 0) ||
      !ReadPayItemField(&list, s.currentRecord, description, kFieldDescription, 0))
    return false;
  if (!IsOperatorItem(static_cast<int>(LeadingInteger(code)))) {
    ui::MessageBox(&list, kReservedDelete, kCaption, ui::kIconError);
    return false;
  }
  const int answer = ui::MessageBox(&list, ui::LeftIn(code, 4) + description, "Confirmar Exclusão",
                                    ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2);
  if (answer != ui::kAnswerYes) return false;
  // The code is the first field: the record must still hold it when marked.
  return DelItem2A(&list, kPayItemFile, s.currentRecord, kPayItemRecordLength, kListDialogList,
                   lineIndex, kListDialogCount, {code, 0, kPayItemWidths[kFieldCode]});
}

}  // namespace tv
