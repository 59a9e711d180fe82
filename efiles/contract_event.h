#pragma once
// S-2206, a change of an employee's contract (evtAltContratual): the
// contract as the worker record holds it now, from the date of the change.
#include <string>

#include "efiles/admission_event.h"

namespace tv {

// Writes one S-2206 into the run's lot; nothing without an open lot file.
// `changeDate` (DD/MM/YYYY) is dtAlteracao. The worker is checked as
// CheckContractTerms does before anything is written.
void WriteS2206(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& contract,
                const std::string& changeDate, const EventChoices& choices,
                const EventRunHooks& hooks = {});

}  // namespace tv
