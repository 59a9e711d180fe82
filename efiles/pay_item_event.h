#pragma once
// S-1010, a pay item of the pay item table (evtTabRubrica), from the fields
// of the pay item record it reads and the employer's processes that
// suspend its incidences.
#include <string>
#include <vector>

#include "efiles/employer_process.h"
#include "efiles/event_envelope.h"

namespace tv {

struct PayItemEventData {
  std::string code;            // field 0
  std::string description;     // field 1
  std::string type;            // field 2, tpRubr
  std::string fgts;            // field 9, codIncFGTS
  std::string socialSecurity;  // field 10, codIncCP
  std::string incomeTax;       // field 11, codIncIRRF
  std::string nature;          // field 19, natRubr
};

// The codes written for the incidences of a pay item.
std::string SocialSecurityCode(const std::string& field);  // "11" for 80
std::string IncomeTaxCode(const std::string& field);       // "9" for 0, "79" for 78
std::string PisPasepCode(const std::string& socialSecurity);
// tetoRemun of an employer of the public administration.
std::string CeilingCode(const std::string& socialSecurity, int year, int month);

// Writes one S-1010 into the run's lot; nothing without an open lot file.
// The processes are the employer's: those of usage 311 (CP), 312 (IRRF),
// 310 (FGTS) and 313 (PIS/PASEP) are written in their groups.
// Items 543 and 685 are refused for inclusion ("A rubrica %s está inativa e
// não pode ser incluída."), nature 9253 before 07/2024 too ("A rubrica %s
// deve ter a validade 07/2024."), both with caption "Rubrica".
void WriteS1010(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const PayItemEventData& item,
                const std::vector<EmployerProcess>& processes, const EventChoices& choices,
                const EventRunHooks& hooks = {});

}  // namespace tv
