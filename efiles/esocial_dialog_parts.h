#pragma once
// What the eSocial event dialogs share: the environment and action combos,
// the run's moment, the selected employer, the chosen lines of list 400 and
// the report of the lots written.
#include <functional>
#include <string>
#include <vector>

#include "efiles/event_envelope.h"
#include "efiles/table_event_sources.h"
#include "platform/ui/dialog.h"
#include "store/session.h"
#include "text/dates.h"

namespace tv {

enum EsocialDialogControl : int {
  kEsocialEnvironment = 110,
  kEsocialTableAction = 111,
  kEsocialEventAction = 112,
  kEsocialTotal = 150,
  kEsocialGenerate = 300,
  kEsocialValidate = 302,
  kEsocialAll = 310,
  kEsocialItems = 400,
};

extern const std::vector<std::string> kEsocialEnvironments;

// The moment a run starts, for its event Ids.
DateTime RunMoment();

// The number at the start of a control's text (a combo's chosen option).
int LeadingNumber(const ui::Dialog& d, int id);

// "É preciso selecionar um empregador." (caption "Tirvano") when the
// session has none.
bool RequireEmployer(ui::Window* owner, const Session& s);

void FillCombo(ui::Dialog& d, int id, const std::vector<std::string>& texts, int current);

// The environment combo with the choice last made for the selected
// employer (F37.DAT, key employer / "ESOCIAL" / "AMBIENTE"), and the
// remembering of the choice a run was made with.
void FillEnvironment(ui::Dialog& d, const Session& s);
void RememberEnvironment(const ui::Dialog& d, const Session& s);

// The indexes of the chosen lines of list 400; none shows "Nenhum item
// selecionado." (caption "eSocial").
std::vector<size_t> ChosenLines(ui::Dialog& d, size_t count);

// The buttons of the event dialogs: "&Todos" chooses every line, "&Gerar"
// calls `generate`, "Vali&dar" checks a lot file. False for any other
// command.
bool EventListButton(ui::Dialog& d, const ui::Event& e, const std::function<void()>& generate);

// A run of any group: `write` writes the lots into the XML folder it is
// given, its hooks filling the run's event list, and the lots written are
// sent (SendLots: the environment 9 question, the web-service module, the
// result window and the transmission register).
using LotWriter = std::function<std::vector<std::string>(const std::string& folder,
                                                         const EventRunHooks& hooks)>;
void WriteAndSendLots(ui::Window* owner, const EmployerTables& tables, int environment,
                      const LotWriter& write);

}  // namespace tv
