#pragma once
// S-2240, the working conditions a worker is exposed to (evtExpRisco): a
// condition of the yearly health file (kind 150) with its harmful agents
// (kind 154) and protective equipment (kind 156).
#include <string>
#include <vector>

#include "efiles/event_envelope.h"
#include "efiles/worker_id.h"

namespace tv {

// A harmful agent of the condition (kind 154, fields 5 to 13).
struct HarmfulAgent {
  std::string code, description, assessment, intensity, limit, unit, technique, epc, epi;
};

// A protective equipment of the condition (kind 156, fields 5 to 7).
struct ProtectiveEquipment {
  std::string certificate, description, effective;
};

struct ExposureEventData {
  EventWorker worker;
  std::string number;  // field 2
  int year = 0;
  std::string start;            // field 4, dtIniCondicao
  std::string place;            // field 5, localAmb
  std::string sector;           // field 6, dscSetor
  std::string inscriptionType;  // field 7
  std::string inscription;      // field 8
  std::string activities;       // field 9, dscAtivDes
  std::string responsibleCpf;   // field 10, cpfResp
  std::vector<HarmfulAgent> agents;
  std::vector<ProtectiveEquipment> equipment;
};

// Writes one S-2240 into the run's lot; nothing without an open lot file.
// Before anything is written: CheckWorker, the place, each agent's code
// (the layout's "NN.NN.NNN") and assessment, and the fields the layout
// cannot do without: "O trabalhador KEY - NAME tem a condição de DATE sem
// agentes.", "... sem setor.", "... sem atividades." and "... sem CPF do
// responsável.".
void WriteS2240(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const ExposureEventData& exposure,
                const EventChoices& choices, const EventRunHooks& hooks = {});

}  // namespace tv
