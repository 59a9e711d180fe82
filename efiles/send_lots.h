#pragma once
// Sending a run's lots (`SendLots`): the question of environment 9, the
// web-service module, and the result window BOX416RET, which writes the
// answers into the transmission register and lists the module's messages.
#include <string>
#include <vector>

#include "efiles/run_event_list.h"
#include "efiles/transmitter_certificate.h"
#include "platform/ui/window.h"

namespace tv {

struct TransmissionRun {
  RunContext context;
  std::vector<std::string> lines;  // the run's event list
  std::string xmlFolder;           // the lot files of the run
  TransmitterCertificate certificate;
};

// Sends the lot files of the run with operation 301/311 (send) or 302/312
// (query); the result window updates `run.lines` with the register's record
// numbers of the lines it wrote.
void SendLots(ui::Window* owner, TransmissionRun& run, int operation);

// The part of the result window that touches no window: matches the
// module's return lines with the run's lines and writes the register (new
// lots appended, queried ones updated in place). False when the register
// could not be written (its message shown).
bool RegisterReturns(ui::Window* owner, TransmissionRun& run,
                     const std::vector<std::string>& returnLines);

// The lines the result window lists, "%-7s%-41s%s": event, name, text.
std::vector<std::string> ResultLines(const TransmissionRun& run,
                                     const std::vector<std::string>& returnLines);

}  // namespace tv
