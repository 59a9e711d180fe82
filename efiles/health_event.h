#pragma once
// S-2220, the monitoring of a worker's health (evtMonit): an occupational
// health certificate (ASO) of the yearly health file with its exams.
#include <string>
#include <vector>

#include "efiles/event_envelope.h"
#include "efiles/worker_id.h"

namespace tv {

// An exam of the certificate (kind 110).
struct HealthExam {
  std::string date;       // field 4, dtExm
  std::string procedure;  // field 5, procRealizado (4 digits)
  std::string note;       // field 6, obsProc
  std::string order;      // field 7, ordExame
  std::string result;     // field 8, indResult
};

// A certificate (kind 100) of the file of `year`.
struct HealthCertificateData {
  EventWorker worker;
  std::string number;  // field 2
  int year = 0;
  std::string date;                // field 4, dtAso
  std::string type;                // field 5, tpExameOcup
  std::string result;              // field 6, resAso
  std::string doctor;              // field 7, nmMed
  std::string doctorCrm;           // field 8
  std::string doctorUf;            // field 9
  std::string coordinatorCpf;      // field 10
  std::string coordinator;         // field 11, nmResp
  std::string coordinatorCrm;      // field 12
  std::string coordinatorUf;       // field 13
  std::vector<HealthExam> exams;
};

// Writes one S-2220 into the run's lot; nothing without an open lot file.
// Before anything is written: CheckWorker, the exam type, the result and
// each exam's order and result against their lists, and the fields the
// layout cannot do without: "O trabalhador KEY - NAME tem o ASO de DATE
// sem exames.", "... sem o nome do médico." and "... com exame sem
// procedimento.".
void WriteS2220(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const HealthCertificateData& certificate,
                const EventChoices& choices, const EventRunHooks& hooks = {});

}  // namespace tv
