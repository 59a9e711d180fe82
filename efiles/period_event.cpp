/*
 * Writes the reopening and closing events of a competence's periodic events, either for eSocial
 * (S-1298, S-1299) or for Reinf (R-2098, R-2099). WritePeriodEvent sets the lot's item keys, opens
 * the event through BeginEvent, adds infoFech only for a closing and ends with EndEvent. The
 * closing's yes/no flags come from the PeriodCounts that the payroll writers filled during the
 * same run, so a closing reflects only events written before it.
 */
#include "efiles/period_event.h"

#include "efiles/event_fields.h"
#include "efiles/xml_writer.h"
#include "text/dates.h"

namespace tv {

namespace {

void WriteClosingFlags(XmlFile& file, const PeriodCounts& counts,
                       std::initializer_list<const char*> names) {
  // Names pair with counts by position: the n-th name gets "S" when counts[n] is above 0,
  // otherwise "N". The seven Reinf names use every count, and the five eSocial names use the first
  // five.
  size_t kind = 0;
  for (const char* name : names) WriteValue(file, name, counts[kind++] > 0 ? "S" : "N", 0);
}

void WriteInfoFech(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                   const EventChoices& choices, bool reinf, const PeriodCounts& counts) {
  OpenTag(file, "infoFech");
  if (reinf) {
    WriteClosingFlags(file, counts,
                      {"evtServTm", "evtServPr", "evtAssDespRec", "evtAssDespRep", "evtComProd",
                       "evtCPRB", "evtAquis"});
    // The competence key is year*100+month, so 10/2018 gives 201810. Competences up to that one
    // also carry evtPgtos "N".
    if (choices.year * 100 + choices.month <= 201810) WriteValue(file, "evtPgtos", "N", 0);
  } else {
    WriteClosingFlags(file, counts,
                      {"evtRemun", "evtPgtos", "evtComProd", "evtContratAvNP", "evtInfoComplPer"});
    if (SendsToDctfWeb(owner, employer, choices.year, choices.month))
      WriteValue(file, "transDCTFWeb", "S", 0);
  }
  CloseTag(file, "infoFech");
}

}  // namespace

bool SendsToDctfWeb(ui::Window* owner, const EventEmployer& employer, int year, int month) {
  // The same year*100+month key is used: 10/2021 gives 202110, the first competence that can carry
  // transDCTFWeb.
  if (year * 100 + month < 202110) return false;
  return FieldNumber(employer.taxClassification) == 4 || PaysThroughGuide(owner, employer);
}

void WritePeriodEvent(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                      const Transmitter& transmitter, const EventChoices& choices, bool reinf,
                      const PeriodCounts& counts, bool closing, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  const char* code = reinf ? (closing ? "R-2099" : "R-2098") : (closing ? "S-1299" : "S-1298");
  const EventKind kind{code, closing ? "evtFechaEvPer" : "evtReabreEvPer", "", 99};
  lot.itemCode = employer.code;
  lot.registerKind = "0";
  // The worker key of a period event is the first day of the competence's month.
  lot.workerKey = FormatDate({1, choices.month, choices.year});
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  if (closing) WriteInfoFech(owner, lot.file, employer, choices, reinf, counts);
  EndEvent(lot.file, reinf, kind.element, kind.info, 0);
}

}  // namespace tv
