#pragma once
// BOX417REL: the transmission register of a year for the selected
// employer, the lot-status query of a lot chosen in it, and the receipt
// typed for an event recorded in environment 9 (BOX417CAD).
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunTransmissionReport(ui::Window* owner, Session& s);

// The report's line of a register record: lot sequence, "Lote" or
// "Evento", event code, date of sending, environment, return code and
// protocol or receipt.
std::string TransmissionReportLine(const std::string& record);

}  // namespace tv
