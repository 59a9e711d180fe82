#pragma once
// The lot and event envelopes of eSocial and Reinf: lot splitting, the lot
// header, the event Id, ideEvento and the employer's identification
// (BeginEvent), and the closing lines (EndEvent, EndLot).
#include <functional>
#include <string>

#include "efiles/inscription.h"
#include "efiles/lot_state.h"
#include "efiles/periods.h"
#include "platform/ui/window.h"

namespace tv {

// What the envelope reads from the employer record.
struct EventEmployer {
  std::string code;               // field 0
  InscriptionParty party;         // kind 0
  EmployerInscription record;     // field 16, field 46
  std::string taxClassification;  // field 31, classificação tributária
};

// Who transmits the lots: field 33 of the accounting office's responsible
// person ("" not informed, "1" the employer, anything else the responsible
// person), and the responsible person's inscriptions (kind 8).
struct Transmitter {
  std::string who;
  InscriptionParty responsible;
};

// The choices of the generating dialog.
struct EventChoices {
  int environment = 0;  // tpAmb, control 110 (9: registration only)
  int tableAction = 1;  // control 111: 1 inclusion, 2 alteration, 3 exclusion
  int eventAction = 1;  // control 112: 1 first submission, 2 rectification
  int year = 0;         // current competence, for periodic events
  int month = 0;
  int monthly = 1;       // 1 unless the thirteenth salary is assessed yearly
  Validity validity;     // table events: controls 104 and 105
  Validity newValidity;  // controls 106 and 107 (alterations)
};

// The event being begun.
struct EventKind {
  std::string code;      // "S-1000"
  std::string element;   // "evtInfoEmpregador"
  std::string info;      // "infoEmpregador", or "" for none
  int specialMark = 0;   // 30 exclusion event, 99 always a first submission
  int reinfVersion = 0;  // 0: Reinf v2_01_02, else v1_05_01
};

// The run's event list and transmission register (kept by the run): each
// may be empty. AddLot and AddEvent return false when the line could not be
// stored; PreviousReceipt gives the receipt a rectification refers to, or "".
struct EventRunHooks {
  std::function<bool(const LotState&)> addLot;
  std::function<bool(const std::string& code, const std::string& id, int action, const LotState&)>
      addEvent;
  std::function<std::string(const std::string& code, const LotState&)> previousReceipt;
};

// indGuia: an employer of tax classification 22 whose establishment is not
// a construction work (CNO) pays through the guide.
bool PaysThroughGuide(ui::Window* owner, const EventEmployer& employer);

// Starts a run: a zeroed lot state stamped with the run's moment, writing
// into `folder`, with lot file 1 open. False when it could not be opened
// (OpenFileXml's message and flag).
bool StartLots(ui::Window* owner, LotState& lot, const std::string& folder, const DateTime& run);

// Puts the item a table event describes into the lot state, for the run's
// event list: its code, register kind, second key and validity (first day
// of the start month, last day of the end month).
void SetEventItem(LotState& lot, const std::string& code, const std::string& registerKind,
                  const std::string& secondKey, const Validity& validity);

// The action of an event: 3 for the exclusion event, 1 for a first
// submission only, else the table action (group 1) or the event action.
int EventAction(const EventKind& kind, const EventChoices& choices);

// Begins an event in the lot of the run; the 51st eSocial event (101st
// Reinf) ends the lot and opens the next lot file. Returns the action.
// Refusals set the XML error flag and the caller stops after the event.
int BeginEvent(ui::Window* owner, LotState& lot, const EventEmployer& employer,
               const Transmitter& transmitter, const EventKind& kind, const EventChoices& choices,
               const EventRunHooks& hooks = {});

// Closes the action element (actions 1 to 3), the info element (when given),
// the event element, the eSocial or Reinf element and "evento". Events of
// groups 2 and 3 have no action element: they pass 0.
void EndEvent(XmlFile& file, bool reinf, const std::string& element, const std::string& info,
              int action);
// Closes "eventos", "envioLoteEventos" and "eSocial", or "loteEventos" and
// "Reinf".
void EndLot(XmlFile& file, bool reinf);

// Ends the lot and writes its file under its final name. False after "Erro
// ao gravar o arquivo XML." (caption "CloseFileXml"), with the XML error
// flag set, when the file could not be written whole.
bool CloseLot(ui::Window* owner, LotState& lot, bool reinf);

}  // namespace tv
