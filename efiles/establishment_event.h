#pragma once
// S-1005, the employer's establishment (evtTabEstab): the employer record
// itself, identified by its full CNPJ, its CAEPF or its CNO.
#include <string>
#include <vector>

#include "efiles/employer_process.h"
#include "efiles/event_envelope.h"

namespace tv {

struct EstablishmentEventData {
  std::string cnae;                 // field 30, cnaePrep
  std::string rat;                  // field 34
  std::string fap;                  // field 63, typed with a comma
  std::string payrollRelief;        // field 56
  std::string headOffice;           // field 57: "0" or "9" head office, "1" branch
  std::string headOfficeWorkClass;  // field 54 of the head office (41: construction)
  bool fapBox = false;              // "FA&P (S-1005)" ticked in the dialog
};

// Writes one S-1005 into the run's lot; nothing without an open lot file.
// The processes are the employer's: usage 120 (RAT), 125 (FAP), 130
// (apprentices) and 135 (disabled workers) are read.
void WriteS1005(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const EstablishmentEventData& data,
                const std::vector<EmployerProcess>& processes, const EventChoices& choices,
                const EventRunHooks& hooks = {});

}  // namespace tv
