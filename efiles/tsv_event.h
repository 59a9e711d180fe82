#pragma once
// The events of a worker without employment link (category classes 1 to
// 3: a director 721, an intern 901): S-2300 the start (evtTSVInicio),
// S-2306 a change (evtTSVAltContr) and S-2399 the end (evtTSVTermino).
#include <string>

#include "efiles/admission_event.h"

namespace tv {

// The intern's record of "F39.DAT" (kind 420).
struct InternshipData {
  std::string nature;      // field 2, natEstagio "N" or "O"
  std::string level;       // field 3, nivEstagio
  std::string area;        // field 4
  std::string policy;      // field 5, nrApol
  std::string end;         // field 6, dtPrevTerm, DD/MM/YYYY
  std::string school;      // field 7, cnpjInstEnsino
  std::string schoolName;  // field 8, nmRazao
  std::string agent;       // field 9, cnpjAgntInteg
  std::string supervisor;  // field 10, cpfSupervisor
};

struct TsvEventData {
  AdmissionEventData person;  // admissionDate is the start (worker field 68)
  InternshipData internship;  // intern (category 901) only
  std::string leavingDate;    // worker field 100, the end for S-2399
};

// True for category 901, whose events carry infoEstagiario.
bool IsIntern(const EventWorker& worker);

// Each writes one event into the run's lot; nothing without an open lot
// file. Before anything is written: the worker's CPF and category
// (CheckWorker), for S-2300 his personal data (CheckPersonalData), and for
// an intern the nature and level of the internship against their tables
// and a planned end date ("O trabalhador KEY - NAME não tem o término
// previsto do estágio."). `changeDate` (DD/MM/YYYY) is S-2306's
// dtAlteracao.
void WriteS2300(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const TsvEventData& tsv,
                const EventChoices& choices, const EventRunHooks& hooks = {});
void WriteS2306(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const TsvEventData& tsv,
                const std::string& changeDate, const EventChoices& choices,
                const EventRunHooks& hooks = {});
void WriteS2399(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const TsvEventData& tsv,
                const EventChoices& choices, const EventRunHooks& hooks = {});

}  // namespace tv
