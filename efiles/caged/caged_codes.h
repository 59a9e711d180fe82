#pragma once
// The worker record's codes as the CAGED layout "L2009" takes them:
// schooling (eSocial grau de instrução), race (eSocial raça e cor), the
// admission type (program list AdmissionType, with the contract type) and
// the leaving cause (eSocial Tabela 19). docs/SEFIP_CAGED.md lists them.
#include <string>

namespace tv {

int CagedSchooling(const std::string& esocial);
int CagedRace(const std::string& esocial);
// 20 re-employment, 25 fixed-term contract (contract type 2 or 3), 70
// transfer in (admission types 2 to 5).
int CagedAdmission(const std::string& admissionType, const std::string& contractType);
int CagedLeaving(const std::string& cause);

}  // namespace tv
