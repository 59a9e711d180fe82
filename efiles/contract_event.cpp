/*
 * Writes an S-2206 contract change into the run's lot. It returns before writing anything when no
 * lot file is open or when the contract fails CheckContractTerms. It then marks the lot's worker
 * item, opens the event and nests altContratual, vinculo, infoRegimeTrab and infoCeletista. The
 * shared terms writers fill these, and the tags are closed in reverse order of opening.
 */
#include "efiles/contract_event.h"

#include "efiles/contract_terms.h"
#include "efiles/periods.h"
#include "efiles/xml_writer.h"

namespace tv {

void WriteS2206(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& contract,
                const std::string& changeDate, const EventChoices& choices,
                const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  if (!CheckContractTerms(owner, contract)) return;
  const EventKind kind{"S-2206", "evtAltContratual", ""};
  // The worker item is set before BeginEvent opens the event.
  SetWorkerEventItem(lot, contract.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  WriteWorkerId(file, contract.worker, kIdLink);
  OpenTag(file, "altContratual");
  WriteValue(file, "dtAlteracao", IsoDate(changeDate), 0);
  OpenTag(file, "vinculo");
  // The previdence regime is always written as 1.
  WriteValue(file, "tpRegPrev", "1", 1);
  OpenTag(file, "infoRegimeTrab");
  OpenTag(file, "infoCeletista");
  WriteCeletistaTerms(file, contract);
  CloseTag(file, "infoCeletista");
  CloseTag(file, "infoRegimeTrab");
  // infoContrato is written inside vinculo, after infoRegimeTrab is closed.
  WriteContractTerms(owner, file, employer, contract);
  CloseTag(file, "vinculo");
  CloseTag(file, "altContratual");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
