#include "efiles/esocial_dialogs.h"

#include <cstdlib>

#include "efiles/table_event_run.h"
#include "platform/sys/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "store/data_folder.h"
#include "store/path_picker.h"

namespace tv {

namespace {

enum : int {
  kStartMonth = 104,
  kEndMonth = 105,
  kNewStartMonth = 106,
  kNewEndMonth = 107,
  kEnvironment = 110,
  kAction = 111,
  kFapBox = 114,
  kTotal = 150,
  kGenerate = 300,
  kTables = 301,
  kValidate = 302,
  kAll = 310,
  kItems = 400,
};

const char* const kEnvironments[] = {"1 - Produção", "2 - Produção restrita",
                                     "9 - Somente registro (não envia)"};
const char* const kActions[] = {"1 - Inclusão", "2 - Alteração", "3 - Exclusão"};

// The environment last chosen for an employer, kept in the remembered
// paths under the employer's key.
std::string RememberedEnvironment(const std::string& employer) {
  return RememberedPath(employer, "ESOCIAL", "AMBIENTE");
}

int EnvironmentItem(const std::string& remembered) {
  for (size_t i = 0; i < std::size(kEnvironments); ++i)
    if (!remembered.empty() && remembered[0] == kEnvironments[i][0]) return static_cast<int>(i);
  return 0;
}

// The moment a run starts, for its event Ids.
DateTime RunMoment() {
  sys::DateTime now = sys::Now();
  return {{now.day, now.month, now.year}, {now.hour, now.minute, now.second, now.hundredths}};
}

// The number at the start of a combo's chosen text.
int LeadingNumber(const ui::Dialog& d, int id) { return std::atoi(GetText(d, id).c_str()); }

bool RequireEmployer(ui::Window* owner, const Session& s) {
  if (!s.selectedEmployer.empty()) return true;
  ui::MessageBox(owner, "É preciso selecionar um empregador.", "Tirvano", ui::kIconError);
  return false;
}

void FillCombo(ui::Dialog& d, int id, const char* const* texts, size_t count, int current) {
  for (size_t i = 0; i < count; ++i) AddItem(d, id, texts[i]);
  SetCurrentItem(d, id, current);
}

EventChoices Choices(const ui::Dialog& d) {
  EventChoices c;
  c.environment = LeadingNumber(d, kEnvironment);
  c.tableAction = LeadingNumber(d, kAction);
  c.validity = {GetText(d, kStartMonth, 7), GetText(d, kEndMonth, 7)};
  c.newValidity = {GetText(d, kNewStartMonth, 7), GetText(d, kNewEndMonth, 7)};
  sys::DateTime now = sys::Now();
  c.year = now.year;
  c.month = now.month;
  return c;
}

// The lots are named by their number in the workstation's XML folder.
void ShowLots(ui::Window* owner, const std::vector<std::string>& lots) {
  std::string text = "Arquivos gerados na pasta XML:\n";
  for (const std::string& lot : lots) text += "\n" + lot.substr(lot.rfind('/') + 1);
  ui::MessageBox(owner, text, "eSocial", ui::kIconInformation);
}

void Generate(ui::Dialog& d, const Session& s, const EmployerTables& tables,
              const std::vector<TableEventItem>& items) {
  std::vector<TableEventItem> chosen;
  for (size_t i = 0; i < items.size(); ++i)
    if (IsChosen(d, kItems, static_cast<int>(i))) chosen.push_back(items[i]);
  if (chosen.empty()) {
    ui::MessageBox(&d, "Nenhum item selecionado.", "eSocial", ui::kIconError);
    return;
  }
  RememberPath(s.selectedEmployer, "ESOCIAL", "AMBIENTE", GetText(d, kEnvironment).substr(0, 1),
               false);
  const std::string folder = XmlFolder(&d, 1, 0, true);
  std::vector<std::string> lots =
      WriteTableEvents(&d, tables, chosen, Choices(d), IsChecked(d, kFapBox), folder, RunMoment());
  if (!lots.empty()) ShowLots(&d, lots);
}

}  // namespace

long RunTableEventsDialog(ui::Window* owner, Session& s) {
  if (!RequireEmployer(owner, s)) return 0;
  EmployerTables tables;
  if (!ReadEmployerTables(s.selectedRecord, tables)) {
    ui::MessageBox(owner, "O empregador selecionado não foi encontrado.", "eSocial",
                   ui::kIconError);
    return 0;
  }
  const std::vector<TableEventItem> items = TableEventItems(tables);
  return ui::DialogBox("BOX416T1", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      FillCombo(d, kEnvironment, kEnvironments, std::size(kEnvironments),
                EnvironmentItem(RememberedEnvironment(s.selectedEmployer)));
      FillCombo(d, kAction, kActions, std::size(kActions), 0);
      for (const TableEventItem& item : items) AddItem(d, kItems, TableEventLine(tables, item));
      SetText(d, kTotal, std::to_string(items.size()));
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kNewStartMonth && e.notify == ui::Notify::LostFocus &&
        !GetText(d, kNewStartMonth).empty() && LeadingNumber(d, kAction) != 2) {
      ui::MessageBox(&d,
                     "A nova validade é opcional. Só deve ser informada se for para alterar a "
                     "validade anterior.",
                     "Validade", ui::kIconInformation);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    switch (e.id) {
      case kAll:
        SetChosen(d, kItems, -1, true);
        return true;
      case kGenerate:
        Generate(d, s, tables, items);
        return true;
      case kValidate:
        ValidateLotFile(&d);
        return true;
      default:
        return false;
    }
  });
}

long RunEsocialDialog(ui::Window* owner, Session& s) {
  return ui::DialogBox("BOX416OP", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      SetText(d, kTotal,
              s.selectedEmployer.empty() ? "Nenhum empregador selecionado."
                                         : "Empregador " + s.selectedEmployer);
      return true;
    }
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
    if (e.id == kTables) {
      RunTableEventsDialog(&d, s);
      return true;
    }
    if (e.id == kValidate) {
      ValidateLotFile(&d);
      return true;
    }
    return false;
  });
}

}  // namespace tv
