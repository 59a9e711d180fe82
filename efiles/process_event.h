#pragma once
// S-1070, an administrative or judicial process of the employer
// (evtTabProcesso).
#include "efiles/employer_process.h"
#include "efiles/event_envelope.h"

namespace tv {

// Writes one S-1070 into the run's lot; nothing without an open lot file.
// A matter other than 1 or 7 shows "A matéria deve ser 01 ou 07." (caption
// "Processo") and sets the XML error flag.
void WriteS1070(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const EmployerProcess& process,
                const EventChoices& choices, const EventRunHooks& hooks = {});

}  // namespace tv
