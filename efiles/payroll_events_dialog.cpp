/*
 * Runs the BOX416T3 dialog, which writes the periodic events of the session's selected employer
 * for one competence. When focus leaves the competence control, Offer reads the workers with
 * receipts or payments and lists them. The list button then collects the ticked rows and builds
 * EventChoices from the environment and action controls. It passes WritePayrollEvents to
 * WriteAndSendLots as the writer of the lot files. Offer lives across the dialog's events, so
 * Generate always works on the workers read at the last competence change, and their indexes match
 * the rows of the list.
 */
#include "efiles/payroll_events_dialog.h"

#include "efiles/esocial_dialog_parts.h"
#include "efiles/esocial_dialogs.h"
#include "efiles/payroll_event_run.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "store/data_folder.h"
#include "text/control_forms.h"

namespace tv {

namespace {

// Control ids of the competence field and of the reopen and close check boxes. The list, total,
// environment and action controls are the shared eSocial ids.
enum : int {
  kCompetence = 103,
  kReopen = 160,
  kClose = 161,
};

// Filled into the event action combo at Init with the first entry selected.
const std::vector<std::string> kActions = {"1 - Original", "2 - Retificação"};

// The workers of the employer with receipts or payments in the competence.
struct Offer {
  long employerRecord = 0;
  Date competence;
  PayrollEventSources sources;

  void Read(ui::Dialog& d) {
    competence = ReadCompetenceControl(d, kCompetence, true);
    // Sources are reset before reading, so an empty competence leaves an empty list and a total of
    // 0 instead of the previous competence's workers.
    sources = PayrollEventSources();
    if (!competence.Empty()) ReadPayrollEventSources(&d, employerRecord, competence, sources);
    ClearItems(d, kEsocialItems);
    // Rows are added in the order of sources.workers, so row i is worker i.
    for (const PayrollEventData& w : sources.workers)
      AddItem(d, kEsocialItems, PayrollWorkerLine(w));
    SetText(d, kEsocialTotal, std::to_string(sources.workers.size()));
  }
};

void Generate(ui::Dialog& d, const Offer& offer) {
  if (offer.competence.Empty()) {
    ui::MessageBox(&d, "Informe a competência.", "eSocial", ui::kIconError);
    return;
  }
  std::vector<size_t> chosen;
  for (size_t i = 0; i < offer.sources.workers.size(); ++i)
    if (IsChosen(d, kEsocialItems, static_cast<int>(i))) chosen.push_back(i);
  EventChoices choices;
  choices.environment = LeadingNumber(d, kEsocialEnvironment);
  choices.eventAction = LeadingNumber(d, kEsocialEventAction);
  choices.year = offer.competence.year;
  choices.month = offer.competence.month;
  choices.monthly = 0;  // the thirteenth salary is assessed for the year
  PeriodCounts counts{};
  // WriteAndSendLots supplies the folder and hooks. The reopen and close boxes are read only when
  // the lambda runs, and counts is captured by reference so the writer fills it.
  WriteAndSendLots(&d, offer.sources.tables, choices.environment,
                   [&](const std::string& folder, const EventRunHooks& hooks) {
                     return WritePayrollEvents(&d, offer.sources, chosen, IsChecked(d, kReopen),
                                               IsChecked(d, kClose), choices, folder, RunMoment(),
                                               counts, hooks);
                   });
}

}  // namespace

long RunPayrollEventsDialog(ui::Window* owner, Session& s) {
  if (!RequireEmployer(owner, s)) return 0;
  Offer offer;
  offer.employerRecord = s.selectedRecord;
  return ui::DialogBox("BOX416T3", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      FillEnvironment(d, s);
      FillCombo(d, kEsocialEventAction, kActions, 0);
      SetText(d, kEsocialTotal, "0");
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kCompetence && e.notify == ui::Notify::LostFocus) {
      offer.Read(d);
      return true;
    }
    return EventListButton(d, e, [&] {
      RememberEnvironment(d, s);
      Generate(d, offer);
    });
  });
}

}  // namespace tv
