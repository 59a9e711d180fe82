/*
 * Runs the eSocial menu dialog and the table-events dialog. The menu sends each button click to a
 * sub-dialog, to the lot file check or to the report, and shows the selected employer in its total
 * control. The table-events dialog reads the employer's tables once before it opens and lists one
 * line per table item. On "Gerar" it remembers the environment, collects the chosen items and the
 * form's choices, and hands them to WriteAndSendLots with a writer that calls WriteTableEvents.
 */
#include "efiles/esocial_dialogs.h"

#include <cstdlib>

#include "efiles/esocial_dialog_parts.h"
#include "efiles/payroll_events_dialog.h"
#include "efiles/table_event_run.h"
#include "efiles/transmission_report.h"
#include "efiles/worker_events_dialog.h"
#include "platform/sys/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "store/data_folder.h"

namespace tv {

namespace {

enum : int {
  kStartMonth = 104,
  kEndMonth = 105,
  kNewStartMonth = 106,
  kNewEndMonth = 107,
  kFapBox = 114,
  kTables = 301,
  kWorkerEvents = 303,
  kPayrollEvents = 304,
  kReport = 305,
};

// Each text starts with its action digit, which LeadingNumber reads back as 1, 2 or 3.
const std::vector<std::string> kActions = {"1 - Inclusão", "2 - Alteração", "3 - Exclusão"};

EventChoices Choices(const ui::Dialog& d) {
  EventChoices c;
  c.environment = LeadingNumber(d, kEsocialEnvironment);
  c.tableAction = LeadingNumber(d, kEsocialTableAction);
  c.validity = {GetText(d, kStartMonth, 7), GetText(d, kEndMonth, 7)};
  c.newValidity = {GetText(d, kNewStartMonth, 7), GetText(d, kNewEndMonth, 7)};
  // Year and month come from the clock, not the form. eventAction keeps its default of 1, since
  // this dialog reads no control 112.
  sys::DateTime now = sys::Now();
  c.year = now.year;
  c.month = now.month;
  return c;
}

void Generate(ui::Dialog& d, const EmployerTables& tables,
              const std::vector<TableEventItem>& items) {
  std::vector<TableEventItem> chosen;
  // The indexes line up with items because the Init handler added exactly one line per item, in
  // order.
  for (size_t i : ChosenLines(d, items.size())) chosen.push_back(items[i]);
  // ChosenLines has already told the operator that nothing was selected.
  if (chosen.empty()) return;
  const EventChoices choices = Choices(d);
  WriteAndSendLots(&d, tables, choices.environment,
                   [&](const std::string& folder, const EventRunHooks& hooks) {
                     // The FAP box is read when the writer runs, and the event Ids get their own
                     // RunMoment.
                     return WriteTableEvents(&d, tables, chosen, choices, IsChecked(d, kFapBox),
                                             folder, RunMoment(), hooks);
                   });
}

}  // namespace

long RunTableEventsDialog(ui::Window* owner, Session& s) {
  if (!RequireEmployer(owner, s)) return 0;
  EmployerTables tables;
  // If the record cannot be read, the function returns 0 and never shows the dialog.
  if (!ReadEmployerTables(s.selectedRecord, tables)) {
    ui::MessageBox(owner, "O empregador selecionado não foi encontrado.", "eSocial",
                   ui::kIconError);
    return 0;
  }
  // Computed once and captured by reference; the list's line indexes map onto this vector for the
  // life of the dialog.
  const std::vector<TableEventItem> items = TableEventItems(tables);
  return ui::DialogBox("BOX416T1", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      FillEnvironment(d, s);
      FillCombo(d, kEsocialTableAction, kActions, 0);
      for (const TableEventItem& item : items)
        AddItem(d, kEsocialItems, TableEventLine(tables, item));
      SetText(d, kEsocialTotal, std::to_string(items.size()));
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    // When the new-validity start loses focus holding text while the action is not 2, the operator
    // is told it is optional. The text is left in place and the event counts as handled.
    if (e.id == kNewStartMonth && e.notify == ui::Notify::LostFocus &&
        !GetText(d, kNewStartMonth).empty() && LeadingNumber(d, kEsocialTableAction) != 2) {
      ui::MessageBox(&d,
                     "A nova validade é opcional. Só deve ser informada se for para alterar a "
                     "validade anterior.",
                     "Validade", ui::kIconInformation);
      return true;
    }
    // The environment is remembered before generating, so it is saved even when no line is chosen.
    return EventListButton(d, e, [&] {
      RememberEnvironment(d, s);
      Generate(d, tables, items);
    });
  });
}

long RunEsocialDialog(ui::Window* owner, Session& s) {
  return ui::DialogBox("BOX416OP", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      // In this menu, control 150 shows the employer rather than a count.
      SetText(d, kEsocialTotal,
              s.selectedEmployer.empty() ? "Nenhum empregador selecionado."
                                         : "Empregador " + s.selectedEmployer);
      return true;
    }
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
    if (e.id == kTables) {
      // Return values of the sub-dialogs are ignored; the table dialog checks for a selected
      // employer itself.
      RunTableEventsDialog(&d, s);
      return true;
    }
    if (e.id == kWorkerEvents) {
      RunWorkerEventsDialog(&d, s);
      return true;
    }
    if (e.id == kPayrollEvents) {
      RunPayrollEventsDialog(&d, s);
      return true;
    }
    if (e.id == kEsocialValidate) {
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
