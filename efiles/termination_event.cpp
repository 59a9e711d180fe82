/*
 * Writes one S-2299 event into a lot's open XML file. WriteS2299 first checks the worker, the exit
 * cause against its choice list and the entries' natures, and writes nothing if any check fails.
 * It then marks the worker as the lot's current event item, opens the event with BeginEvent,
 * writes infoDeslig with the termination receipt nested in it by WriteAmounts, and closes it with
 * EndEvent.
 */
#include "efiles/termination_event.h"

#include "efiles/periods.h"
#include "efiles/xml_writer.h"

namespace tv {

namespace {

void WriteAmounts(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                  const TerminationEventData& t) {
  // Without entries the whole verbasResc block is left out.
  if (t.entries.empty()) return;
  OpenTag(file, "verbasResc");
  OpenTag(file, "dmDev");
  WriteValue(file, "ideDmDev", t.receiptId, 0);
  OpenTag(file, "infoPerApur");
  OpenTag(file, "ideEstabLot");
  // The establishment written here is the employer's own inscription.
  WriteInscription(owner, file, employer.party, employer.record, "1x34");
  WriteValue(file, "codLotacao", t.lotation, 0);
  WriteEventEntries(file, "detVerbas", t.entries);
  CloseTag(file, "ideEstabLot");
  CloseTag(file, "infoPerApur");
  CloseTag(file, "dmDev");
  CloseTag(file, "verbasResc");
}

}  // namespace

void WriteS2299(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const TerminationEventData& t,
                const EventChoices& choices, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  // The checks run in order and the first that fails stops the event.
  if (!CheckWorker(owner, t.worker) ||
      !CheckWorkerCode(owner, t.worker, "a causa do desligamento", ChoiceList::ExitCause,
                       t.cause) ||
      !CheckEntryNatures(owner, t.worker, t.entries)) {
    return;
  }
  const EventKind kind{"S-2299", "evtDeslig", ""};
  SetWorkerEventItem(lot, t.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  WriteWorkerId(file, t.worker, kIdLink);
  OpenTag(file, "infoDeslig");
  WriteDigitsPadded(file, "mtvDeslig", t.cause, 2);
  WriteValue(file, "dtDeslig", IsoDate(t.leavingDate), 0);
  WriteOptional(file, "dtAvPrv", IsoDate(t.noticeDate));
  // "S" exactly when noticeEnd is set, so indPagtoAPI agrees with whether dtProjFimAPI is written.
  WriteValue(file, "indPagtoAPI", t.noticeEnd.empty() ? "N" : "S", 1);
  WriteOptional(file, "dtProjFimAPI", IsoDate(t.noticeEnd));
  WriteAmounts(owner, file, employer, t);
  CloseTag(file, "infoDeslig");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
