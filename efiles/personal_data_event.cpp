/*
 * Writes the S-2205 change-of-data event for one worker. Both checks run before SetWorkerEventItem
 * and BeginEvent, so a refused worker leaves nothing in the lot. The body nests dadosTrabalhador
 * inside alteracao, filled by the shared personal-data writers.
 */
#include "efiles/personal_data_event.h"

#include "efiles/periods.h"
#include "efiles/personal_data.h"
#include "efiles/xml_writer.h"

namespace tv {

void WriteS2205(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& a,
                const std::string& changeDate, const EventChoices& choices,
                const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  // CheckWorker runs first. A refusal there skips CheckPersonalData, so only one message is shown.
  if (!CheckWorker(owner, a.worker) || !CheckPersonalData(owner, a)) return;
  const EventKind kind{"S-2205", "evtAltCadastral", ""};
  SetWorkerEventItem(lot, a.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  WriteWorkerId(file, a.worker, kIdWorker);
  OpenTag(file, "alteracao");
  WriteValue(file, "dtAlteracao", IsoDate(changeDate), 0);
  OpenTag(file, "dadosTrabalhador");
  WritePersonalNames(file, a);
  // Only the nationality country is written here; this event has no nascimento group.
  WriteValue(file, "paisNac", kBrazil, 0);
  // Dependants are written with sexoDep, the default of WriteDependants.
  WriteDependants(file, a);
  CloseTag(file, "dadosTrabalhador");
  CloseTag(file, "alteracao");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
