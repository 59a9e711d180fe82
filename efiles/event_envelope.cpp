/*
 * Writes the XML envelopes around eSocial and Reinf events and splits events across lot files.
 * StartLots resets the LotState and opens the first file. BeginEvent counts the event, rolls to a
 * new file when the lot is full, writes the lot header on a lot's first event and opens the
 * event's tags. EndEvent and EndLot close those tags in reverse order, and CloseLot commits the
 * file. A missing transmitter, a hook that cannot store a line or a failed commit sets the shared
 * XML error flag instead of stopping the writing. The LotState carries the moment, folder, lot
 * number, counters and open file across all these calls.
 */
#include "efiles/event_envelope.h"

#include <cstdlib>

#include "efiles/event_codes.h"
#include "efiles/periods.h"
#include "efiles/xml_error.h"
#include "efiles/xml_text.h"
#include "efiles/xml_writer.h"
#include "platform/ui/message_box.h"
#include "text/dates.h"

namespace tv {

namespace {

constexpr const char* kEsocialLotVersion = "v1_1_1";
constexpr const char* kEsocialEventVersion = "v_S_01_03_00";
constexpr const char* kReinfLotVersion = "v1_05_01";

const char kNoTransmitter[] =
    "Informe o transmissor do eSocial no cadastro do responsável.\n\nO transmissor é o "
    "proprietário do certificado digital.\n\nPode ser o responsável (se tiver procuração) ou o "
    "empregador.";
const char kNoOriginalEvent[] =
    "O evento original não foi encontrado.\n\nEle é preciso para obter o número do recibo a ser "
    "retificado.";

// An exclusion event (mark 30) counts as group 2 whatever its code.
int KindGroup(const EventKind& kind) { return kind.specialMark == 30 ? 2 : EventGroup(kind.code); }

void WriteEmployerInscription(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                              const char* mask) {
  WriteInscription(owner, file, employer.party, employer.record, mask);
}

void WriteTransmitter(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                      const Transmitter& transmitter) {
  // "1" means the employer itself transmits, so its own inscription is written.
  if (transmitter.who == "1") {
    WriteEmployerInscription(owner, file, employer, "12xx");
    return;
  }
  if (!transmitter.who.empty()) {
    WriteInscription(owner, file, transmitter.responsible, employer.record, "12xx");
    return;
  }
  // Not informed: that is what the operator is told, not what the missing
  // transmitter's inscription would lack; the run stops here.
  ui::MessageBox(owner, kNoTransmitter, "Transmissor", ui::kIconInformation);
  // Only the flag is set; the header goes on with an empty ideTransmissor.
  SetXmlError(true);
}

void WriteLotHeader(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                    const Transmitter& transmitter, const EventKind& kind, int group,
                    const EventRunHooks& hooks) {
  XmlFile& file = lot.file;
  WriteXmlDeclaration(file);
  if (IsReinfEvent(kind.code)) {
    WriteReinfLotRoot(file, kReinfLotVersion);
    OpenTag(file, "loteEventos");
  } else {
    WriteEsocialLotRoot(file, kEsocialLotVersion);
    // The group attribute comes from the first event of the lot, the one that triggers the header.
    OpenTag(file, "envioLoteEventos grupo=\"" + std::to_string(group) + "\"");
    OpenTag(file, "ideEmpregador");
    // S-1260 uses mask "x2xx"; every other event uses "82xx".
    WriteEmployerInscription(owner, file, employer,
                             EventNumber(kind.code) == 1260 ? "x2xx" : "82xx");
    CloseTag(file, "ideEmpregador");
    OpenTag(file, "ideTransmissor");
    WriteTransmitter(owner, file, employer, transmitter);
    CloseTag(file, "ideTransmissor");
    OpenTag(file, "eventos");
  }
  // addLot is called once per lot file, after its header is written.
  if (hooks.addLot && !hooks.addLot(lot)) SetXmlError(true);
}

// Opens the next lot file when the current one is full.
void AdvanceLot(ui::Window* owner, LotState& lot, bool reinf) {
  // sequence keeps growing across lots while countInLot restarts, so Ids stay distinct within the
  // run.
  ++lot.countInLot;
  ++lot.sequence;
  // If the limit is N, the event that makes the count N+1 closes this lot, opens the next numbered
  // file and restarts the count at 1, so BeginEvent writes a fresh header. From a fresh LotState
  // the first event reaches 1 and gets the first header.
  if (lot.countInLot <= (reinf ? kReinfEventsPerLot : kEsocialEventsPerLot)) return;
  CloseLot(owner, lot, reinf);
  ++lot.lotNumber;
  lot.countInLot = 1;
  OpenFileXmlIn(owner, lot.folder, lot.lotNumber, lot.file);
}

std::string ReinfRootName(const std::string& element) {
  // Two Reinf elements use a longer root name than their event element.
  if (element == "evtInfoContri") return "evtInfoContribuinte";
  if (element == "evtFechaEvPer") return "evtFechamento";
  return element;
}

bool WritesIndGuia(int number) {
  for (int n : {1200, 1210, 1260, 1280, 1298, 1299, 2299, 2399})
    if (n == number) return true;
  return false;
}

void WriteIdeEvento(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                    const EventKind& kind, const EventChoices& choices, int group, int action,
                    const EventRunHooks& hooks) {
  XmlFile& file = lot.file;
  bool reinf = IsReinfEvent(kind.code);
  int number = EventNumber(kind.code);
  OpenTag(file, "ideEvento");
  if ((action == 1 || action == 2) &&
      ((group == 2 && kind.specialMark != 30) || (group == 3 && kind.specialMark != 99))) {
    WriteInt(file, "indRetif", action, 1);
    if (action == 2) {
      // With no hook, or no receipt found, the error is shown but an empty nrRecibo is still
      // written.
      std::string receipt = hooks.previousReceipt ? hooks.previousReceipt(kind.code, lot) : "";
      if (receipt.empty()) ui::MessageBox(owner, kNoOriginalEvent, kind.code, ui::kIconError);
      WriteValue(file, "nrRecibo", receipt, 0);
    }
  }
  if (group == 3) {
    PeriodOfAssessmentText period =
        PeriodOfAssessment(choices.year, choices.month, reinf ? 1 : choices.monthly);
    // S-1210 and S-1260 omit indApuracao, though perApur is still written.
    if (!reinf && number != 1210 && number != 1260)
      WriteInt(file, "indApuracao", period.indApuracao, 1);
    WriteValue(file, "perApur", period.text, 0);
  }
  if (!reinf && WritesIndGuia(number) && PaysThroughGuide(owner, employer))
    WriteValue(file, "indGuia", "1", 0);
  // tpAmb is the dialog's environment, such as 9 for registration only.
  WriteInt(file, "tpAmb", choices.environment, 1);
  WriteInt(file, "procEmi", 1, 1);
  WriteValue(file, "verProc", "1.00", 0);
  CloseTag(file, "ideEvento");
}

}  // namespace

bool PaysThroughGuide(ui::Window* owner, const EventEmployer& employer) {
  // Only classification 22 qualifies; text that is not a number gives 0 and returns false.
  if (std::atoi(employer.taxClassification.c_str()) != 22) return false;
  std::string inscription;
  int type = 0;
  // type starts at 0, so if GetInsc leaves it unchanged the result is true.
  GetInsc(owner, employer.party, employer.record, "1x34", inscription, type);
  return type != kInscCno;
}

bool StartLots(ui::Window* owner, LotState& lot, const std::string& folder, const DateTime& run) {
  // The reset zeroes the counters; the file opened uses the default lotNumber.
  lot = LotState();
  lot.run = run;
  lot.folder = folder;
  return OpenFileXmlIn(owner, folder, lot.lotNumber, lot.file);
}

void SetEventItem(LotState& lot, const std::string& code, const std::string& registerKind,
                  const std::string& secondKey, const Validity& validity) {
  lot.itemCode = code;
  lot.registerKind = registerKind;
  lot.secondKey = secondKey;
  Date start = ParseCompetenceDate(1, validity.start);
  Date end = ParseCompetenceDate(1, validity.end);
  // The start keeps day 1, and a non-empty end moves to its month's last day, for example 29 for
  // February in a leap year.
  if (!end.Empty()) end.day = DaysInMonth(end.year, end.month);
  lot.validityStart = FormatDate(start);
  lot.validityEnd = FormatDate(end);
}

int EventAction(const EventKind& kind, const EventChoices& choices) {
  // The special marks override the dialog: 30 always gives exclusion and 99 always gives a first
  // submission.
  if (kind.specialMark == 30) return 3;
  if (kind.specialMark == 99) return 1;
  return KindGroup(kind) == 1 ? choices.tableAction : choices.eventAction;
}

int BeginEvent(ui::Window* owner, LotState& lot, const EventEmployer& employer,
               const Transmitter& transmitter, const EventKind& kind, const EventChoices& choices,
               const EventRunHooks& hooks) {
  bool reinf = IsReinfEvent(kind.code);
  int group = KindGroup(kind);
  int action = EventAction(kind, choices);
  AdvanceLot(owner, lot, reinf);
  // The lot header is written only on the first event of each lot file, right after AdvanceLot may
  // have opened a new one.
  if (lot.countInLot == 1) WriteLotHeader(owner, lot, employer, transmitter, kind, group, hooks);

  XmlFile& file = lot.file;
  std::string number;
  // If GetInsc leaves type unchanged, the Id uses the CNPJ type.
  int type = kInscCnpj;
  GetInsc(owner, employer.party, employer.record, "82xx", number, type);
  std::string id = EventId(type, number, lot.run, lot.sequence);
  // Reinf spells the attribute "id" and eSocial "Id". The same Id is placed on both "evento" and
  // the event element.
  std::string attribute = std::string(reinf ? "id" : "Id") + "=\"" + id + "\"";
  OpenTag(file, "evento " + attribute);
  if (reinf)
    WriteReinfEventRoot(file, ReinfRootName(kind.element),
                        kind.reinfVersion == 0 ? "v2_01_02" : "v1_05_01");
  else
    WriteEsocialEventRoot(file, kind.element, kEsocialEventVersion);
  OpenTag(file, kind.element + " " + attribute);

  WriteIdeEvento(owner, lot, employer, kind, choices, group, action, hooks);
  const char* identification = reinf ? "ideContri" : "ideEmpregador";
  OpenTag(file, identification);
  WriteEmployerInscription(owner, file, employer, "82xx");
  CloseTag(file, identification);
  if (!kind.info.empty()) OpenTag(file, kind.info);
  // Only table events open an action element, which is why EndEvent closes one only for actions 1
  // to 3.
  if (group == 1) OpenTag(file, ActionName(action));
  // addEvent runs after the opening tags are written; a false return sets the flag but still
  // returns the action.
  if (hooks.addEvent && !hooks.addEvent(kind.code, id, action, lot)) SetXmlError(true);
  return action;
}

void EndEvent(XmlFile& file, bool reinf, const std::string& element, const std::string& info,
              int action) {
  // Callers of groups 2 and 3 pass 0 so that no action element is closed.
  if (action >= 1 && action <= 3) CloseTag(file, ActionName(action));
  if (!info.empty()) CloseTag(file, info);
  CloseTag(file, element);
  CloseTag(file, reinf ? "Reinf" : "eSocial");
  CloseTag(file, "evento");
}

void EndLot(XmlFile& file, bool reinf) {
  if (reinf) {
    CloseTag(file, "loteEventos");
    CloseTag(file, "Reinf");
    return;
  }
  CloseTag(file, "eventos");
  CloseTag(file, "envioLoteEventos");
  CloseTag(file, "eSocial");
}

bool CloseLot(ui::Window* owner, LotState& lot, bool reinf) {
  // With no open file the result is false, with no message and no flag.
  if (!lot.file.IsOpen()) return false;
  EndLot(lot.file, reinf);
  // Commit writes the file under its final name; failure shows the message and sets the flag.
  if (lot.file.Commit()) return true;
  ui::MessageBox(owner, "Erro ao gravar o arquivo XML.", "CloseFileXml", ui::kIconError);
  SetXmlError(true);
  return false;
}

}  // namespace tv
