// BOX152 "Cadastro de Município".
#include "store/municipality_dialog.h"

#include <algorithm>
#include <tuple>

#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/municipalities.h"
#include "store/municipality_register.h"
#include "store/record_data.h"
#include "store/record_delete.h"
#include "text/control_forms.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kCode = kFirstFieldControl + kMunicipalityCodeField;
constexpr int kName = kFirstFieldControl + kMunicipalityNameField;
constexpr int kState = kFirstFieldControl + kMunicipalityStateField;
constexpr int kSave = 300;
constexpr int kListDialogList = 400;
constexpr int kListDialogCount = 150;

constexpr char kCaption[] = "Cadastro";
constexpr char kAlreadyRegistered[] = "Este município já está cadastrado.";
constexpr char kInBuiltInTable[] =
    "Este município já existe na tabela interna.\n\nNão é preciso cadastrá-lo.";
constexpr char kCodeMissing[] = "Informe o código IBGE do município, com 7 dígitos.";
constexpr char kStateMissing[] = "Informe a sigla do estado (UF) do município.";
constexpr char kCodeOfOtherState[] = "Este código IBGE não é de município do estado informado.";

const FieldWidths kWidths(kMunicipalityWidths);

std::string TypedState(const ui::Dialog& d) {
  return ui::Utf8Upper(DigitsAndLetters(ui::GetText(d, kState), 2));
}

// The IBGE code of a state: the first two digits of its municipalities'
// codes; 0 for an unknown state.
int StateCode(const std::string& uf) {
  const std::vector<const Municipality*> cities = MunicipalitiesOfState(uf);
  return cities.empty() ? 0 : cities.front()->code / 100000;
}

void Refuse(ui::Dialog& d, const char* text, unsigned icon, int focus) {
  ui::MessageBox(&d, text, kCaption, ui::kMbOk | icon);
  d.SetFocus(focus);
}

void Normalise(ui::Dialog& d, int id) {
  if (id == kCode)
    ui::SetText(d, kCode, DigitsOnly(ui::GetText(d, kCode), kMunicipalityCodeDigits));
  if (id == kName) ui::SetText(d, kName, Trim(ui::GetText(d, kName, kMunicipalityNameLimit)));
  if (id == kState) ui::SetText(d, kState, TypedState(d));
}

class MunicipalityDialog {
 public:
  explicit MunicipalityDialog(Session& s) : s_(s), opened_(s.dialogMode == kModeOpen) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (opened_ &&
          !ReadData(d, kMunicipalityFile, kMunicipalityRecordLength, kWidths, s_.currentRecord)) {
        d.End(0);
        return true;
      }
      d.SetFocus(kCode);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.notify == ui::Notify::LostFocus) {
      Normalise(d, e.id);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    if (e.id == kSave) {
      Save(d);
      return true;
    }
    return false;
  }

 private:
  void Save(ui::Dialog& d) {
    ui::CommitFocusedControl(d);
    const int code = MunicipalityCode(ui::GetText(d, kCode));
    if (code == 0) return Refuse(d, kCodeMissing, ui::kIconError, kCode);
    if (!RequireName(d, kName)) return;
    const std::string name = ui::GetText(d, kName, kMunicipalityNameLimit);
    const std::string uf = TypedState(d);
    const int stateCode = StateCode(uf);
    if (stateCode == 0) return Refuse(d, kStateMissing, ui::kIconError, kState);
    if (code / 100000 != stateCode) return Refuse(d, kCodeOfOtherState, ui::kIconError, kCode);
    if (FindMunicipality(code) || FindMunicipality(name, uf))
      return Refuse(d, kInBuiltInTable, ui::kIconInformation, kCode);
    if (IsRegistered(code, name, uf)) return Refuse(d, kAlreadyRegistered, ui::kIconError, kCode);
    long n = opened_ ? s_.currentRecord : -1;
    if (!SaveData(d, kMunicipalityFile, kMunicipalityRecordLength, kWidths, n, opened_ ? 0 : 1, 1))
      return;
    s_.currentRecord = n;
    d.End(1);
  }

  // Another live record with the same code, or the same name in the state.
  bool IsRegistered(int code, const std::string& name, const std::string& uf) const {
    const std::string key = MunicipalityKey(name);
    const std::vector<RegisteredMunicipality> records = ReadMunicipalityRegister();
    return std::any_of(records.begin(), records.end(), [&](const RegisteredMunicipality& r) {
      if (opened_ && r.number == s_.currentRecord) return false;
      return MunicipalityCode(r.code) == code ||
             (ui::Utf8Upper(r.uf) == uf && MunicipalityKey(r.name) == key);
    });
  }

  Session& s_;
  const bool opened_;
};

std::string ListText(const RegisteredMunicipality& r) { return r.name + " - " + r.uf; }

}  // namespace

void OpenMunicipalityDialog(ui::Window* owner, Session& s) {
  MunicipalityDialog dialog(s);
  ui::DialogBox("BOX152", owner,
                [&](ui::Dialog& d, const ui::Event& e) { return dialog.Handle(d, e); });
}

std::vector<std::string> MunicipalityListLines(const Session&, const std::string& reference) {
  const std::string key = Trim(reference);
  std::vector<std::pair<std::string, RegisteredMunicipality>> shown;
  for (RegisteredMunicipality& r : ReadMunicipalityRegister()) {
    if (!ContainsKey(r.code, key) && !ContainsKey(r.name, key)) continue;
    std::string order = MunicipalityKey(r.name) + " " + ui::Utf8Upper(r.uf);
    shown.emplace_back(std::move(order), std::move(r));
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> lines;
  for (const auto& [order, r] : shown)
    lines.push_back(ui::RegisterListLine(r.code, ListText(r), r.number));
  return lines;
}

bool DeleteMunicipality(ui::Dialog& list, Session& s, int lineIndex) {
  const std::vector<RegisteredMunicipality> records = ReadMunicipalityRegister();
  const auto it =
      std::find_if(records.begin(), records.end(),
                   [&](const RegisteredMunicipality& r) { return r.number == s.currentRecord; });
  if (it == records.end()) {
    ui::MessageBox(&list, "Este item já foi excluído.", "Excluir", ui::kIconError);
    return false;
  }
  const int answer = ui::MessageBox(&list, it->code + " " + ListText(*it), "Confirmar Exclusão",
                                    ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2);
  if (answer != ui::kAnswerYes) return false;
  return DelItem2A(&list, kMunicipalityFile, s.currentRecord, kMunicipalityRecordLength,
                   kListDialogList, lineIndex, kListDialogCount,
                   {it->code, 0, kMunicipalityWidths[kMunicipalityCodeField]});
}

}  // namespace tv
