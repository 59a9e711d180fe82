#pragma once
// S-2205, a change of a worker's personal data (evtAltCadastral): the data
// as the worker record and the dependant register hold them now.
#include <string>

#include "efiles/admission_event.h"

namespace tv {

// Writes one S-2205 into the run's lot; nothing without an open lot file.
// `changeDate` (DD/MM/YYYY) is dtAlteracao. The worker's CPF and category
// (CheckWorker) and his personal data (CheckPersonalData) are checked
// before anything is written.
void WriteS2205(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& worker,
                const std::string& changeDate, const EventChoices& choices,
                const EventRunHooks& hooks = {});

}  // namespace tv
