#pragma once
// S-2299, the end of an employment (evtDeslig): the worker record's leaving
// date, cause (Tabela 19) and notice, and the amounts of the termination
// receipt (verbasResc).
#include <string>
#include <vector>

#include "efiles/event_envelope.h"
#include "efiles/pay_entry_lines.h"
#include "efiles/worker_id.h"

namespace tv {

struct TerminationEventData {
  EventWorker worker;
  std::string cause;                // worker field 101, mtvDeslig (Tabela 19)
  std::string leavingDate;          // worker field 100, DD/MM/YYYY
  std::string noticeDate;           // worker field 98
  std::string noticeEnd;            // the end of an indemnified notice's projection, "" otherwise
  std::string lotation;             // worker field 85, or "00001" when the employer has none
  std::string receiptId;            // ideDmDev of the termination receipt
  std::vector<EventEntry> entries;  // the termination receipt's entries
};

// Writes one S-2299 into the run's lot; nothing without an open lot file.
// The worker and the cause are checked against the official tables first.
// The establishment is the employer (inscription "1x34").
void WriteS2299(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const TerminationEventData& termination,
                const EventChoices& choices, const EventRunHooks& hooks = {});

}  // namespace tv
