#pragma once
// S-2221, a toxicological exam of a driver (evtToxic): a record of kind 120
// of the yearly health file.
#include <string>

#include "efiles/event_envelope.h"
#include "efiles/worker_id.h"

namespace tv {

struct ToxicologicalExamData {
  EventWorker worker;
  std::string number;  // field 2
  int year = 0;
  std::string date;        // field 4, dtExame
  std::string laboratory;  // field 5, cnpjLab
  std::string code;        // field 6, codSeqExame: two letters and nine digits
  std::string doctor;      // field 7, nmMed
  std::string doctorCrm;   // field 8
  std::string doctorUf;    // field 9
};

// Writes one S-2221 into the run's lot; nothing without an open lot file.
// Before anything is written: CheckWorker, and "O trabalhador KEY - NAME
// tem o exame toxicológico de DATE sem CNPJ do laboratório.", "... com o
// código \"CODE\" inválido." and "... sem o nome do médico.".
void WriteS2221(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const ToxicologicalExamData& exam,
                const EventChoices& choices, const EventRunHooks& hooks = {});

}  // namespace tv
