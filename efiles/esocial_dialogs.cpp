#include "efiles/esocial_dialogs.h"

#include <cstdio>
#include <cstdlib>

#include "efiles/send_lots.h"
#include "efiles/table_event_run.h"
#include "efiles/transmission_report.h"
#include "platform/sys/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "postmod/ws_contract.h"
#include "store/data_folder.h"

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
  kReport = 303,
  kAll = 310,
  kItems = 400,
};

const char* const kEnvironments[] = {"1 - Produção", "2 - Produção restrita",
                                     "9 - Somente registro (não envia)"};
const char* const kActions[] = {"1 - Inclusão", "2 - Alteração", "3 - Exclusão"};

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

// What the run's lines share: the employer, the environment, the moment.
RunContext Context(const std::string& employerCode, int environment) {
  sys::DateTime now = sys::Now();
  char date[16], time[16];
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", now.day, now.month, now.year);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  RunContext c;
  c.employerCode = employerCode;
  c.environment = environment;
  c.sendDate = date;
  c.sendTime = time;
  c.year = now.year;
  return c;
}

void Generate(ui::Dialog& d, const EmployerTables& tables,
              const std::vector<TableEventItem>& items) {
  std::vector<TableEventItem> chosen;
  for (size_t i = 0; i < items.size(); ++i)
    if (IsChosen(d, kItems, static_cast<int>(i))) chosen.push_back(items[i]);
  if (chosen.empty()) {
    ui::MessageBox(&d, "Nenhum item selecionado.", "eSocial", ui::kIconError);
    return;
  }
  const EventChoices choices = Choices(d);
  TransmissionRun run;
  run.context = Context(tables.employer.code, choices.environment);
  run.xmlFolder = XmlFolder(&d, 1, 0, true);
  run.certificate = FindTransmitterCertificate(tables.employer.code, tables.transmitter);
  const std::vector<std::string> lots =
      WriteTableEvents(&d, tables, chosen, choices, IsChecked(d, kFapBox), run.xmlFolder,
                       RunMoment(), RunListHooks(run.context, run.lines));
  if (!lots.empty()) SendLots(&d, run, ws::kSendEsocial);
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
      FillCombo(d, kEnvironment, kEnvironments, std::size(kEnvironments), 0);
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
        Generate(d, tables, items);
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
    if (e.id == kReport) {
      RunTransmissionReport(&d, s);
      return true;
    }
    return false;
  });
}

}  // namespace tv
