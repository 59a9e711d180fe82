/*
 * Shows the selected employer's non-periodic worker events in a list and writes the chosen ones
 * into lots. An Offer holds the sources read for the employer and the flat list of items built
 * from them, in the order the dialog lists them. The list is read again for the typed year when
 * the vacation year field loses focus. The list button hands the chosen lines to WriteWorkerEvents
 * through WriteAndSendLots, with the environment and action picked in the dialog.
 */
#include "efiles/worker_events_dialog.h"

#include "efiles/esocial_dialog_parts.h"
#include "efiles/esocial_dialogs.h"
#include "efiles/worker_event_run.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "store/data_folder.h"

namespace tv {

namespace {

// The year of the vacation file whose vacations are offered.
constexpr int kVacationYear = 108;

// The action combo starts on entry 0; Generate takes the leading number of the chosen text, 1 or
// 2.
const std::vector<std::string> kActions = {"1 - Original", "2 - Retificação"};

// The events of the employer with the vacations of the year typed.
struct Offer {
  long employerRecord = 0;
  WorkerEventSources sources;
  std::vector<WorkerEventItem> items;

  // Items are rebuilt only after a successful read.
  bool Read(int year) {
    if (!ReadWorkerEventSources(employerRecord, year, sources)) return false;
    items = WorkerEventItems(sources);
    return true;
  }
  void Show(ui::Dialog& d) const {
    ClearItems(d, kEsocialItems);
    for (const WorkerEventItem& item : items)
      AddItem(d, kEsocialItems, WorkerEventLine(sources, item));
    SetText(d, kEsocialTotal, std::to_string(items.size()));
  }
};

void Generate(ui::Dialog& d, const Offer& offer) {
  std::vector<WorkerEventItem> chosen;
  // Chosen line numbers index `items` directly, as Show adds the lines in that same order.
  for (size_t i : ChosenLines(d, offer.items.size())) chosen.push_back(offer.items[i]);
  // With nothing chosen, nothing is written and no lot is sent.
  if (chosen.empty()) return;
  EventChoices choices;
  choices.environment = LeadingNumber(d, kEsocialEnvironment);
  choices.eventAction = LeadingNumber(d, kEsocialEventAction);
  WriteAndSendLots(&d, offer.sources.tables, choices.environment,
                   [&](const std::string& folder, const EventRunHooks& hooks) {
                     return WriteWorkerEvents(&d, offer.sources, chosen, choices, folder,
                                              RunMoment(), hooks);
                   });
}

}  // namespace

long RunWorkerEventsDialog(ui::Window* owner, Session& s) {
  if (!RequireEmployer(owner, s)) return 0;
  Offer offer;
  offer.employerRecord = s.selectedRecord;
  // The year of the run moment is the vacation year both read and shown at first.
  const int year = RunMoment().date.year;
  if (!offer.Read(year)) {
    ui::MessageBox(owner, "O empregador selecionado não foi encontrado.", "eSocial",
                   ui::kIconError);
    return 0;
  }
  return ui::DialogBox("BOX416T2", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      FillEnvironment(d, s);
      FillCombo(d, kEsocialEventAction, kActions, 0);
      SetText(d, kVacationYear, std::to_string(year));
      offer.Show(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kVacationYear && e.notify == ui::Notify::LostFocus) {
      // A typed year that reads no employer leaves the list as it was shown.
      if (offer.Read(LeadingNumber(d, kVacationYear))) offer.Show(d);
      return true;
    }
    return EventListButton(d, e, [&] {
      RememberEnvironment(d, s);
      Generate(d, offer);
    });
  });
}

}  // namespace tv
