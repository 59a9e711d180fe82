#pragma once
// S-1020, a lotação tributária (evtTabLotacao): one lotação of the sector
// register, or the employer itself as lotação "00001" when it has none.
#include <string>
#include <vector>

#include "efiles/employer_process.h"
#include "efiles/event_envelope.h"

namespace tv {

struct LotationEventData {
  std::string code;           // field 0, or "00001" for the employer
  std::string type;           // field 31, tpLotacao (see EmployerLotationType)
  std::string secondKey;      // field 13
  InscriptionParty party;     // the inscriptions of the lotação (kind 7)
  std::string fpas;           // field 35 (employer field 47)
  std::string otherEntities;  // field 37 (employer field 49), codTercs
  std::string rat;            // field 34, for type 8
  std::string fap;            // field 38, for type 8
};

// tpLotacao of the employer as its own lotação: "01" for a legal person
// (valid CNPJ), else "24" with FPAS 868 and "21" otherwise.
std::string EmployerLotationType(const std::string& cpfCnpj, const std::string& fpas);

// Writes one S-1020 into the run's lot; nothing without an open lot file.
// The employer's processes of usage 210 (other entities) are written.
void WriteS1020(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const LotationEventData& data,
                const std::vector<EmployerProcess>& processes, const EventChoices& choices,
                const EventRunHooks& hooks = {});

}  // namespace tv
