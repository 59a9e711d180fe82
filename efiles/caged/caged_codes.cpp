#include "efiles/caged/caged_codes.h"

#include <cstdlib>

namespace tv {

int CagedSchooling(const std::string& esocial) {
  int code = std::atoi(esocial.c_str());
  if (code >= 1 && code <= 9) return code;  // illiterate to complete higher education
  if (code == 10) return 9;                 // postgraduate: complete higher education
  if (code == 11) return 10;                // master's
  if (code == 12) return 11;                // doctorate
  return 1;
}

int CagedRace(const std::string& esocial) {
  switch (std::atoi(esocial.c_str())) {
    case 1:
      return 2;  // branca
    case 2:
      return 4;  // preta
    case 3:
      return 8;  // parda
    case 4:
      return 6;  // amarela
    case 5:
      return 1;  // indígena
    default:
      return 9;  // não informado
  }
}

int CagedAdmission(const std::string& admissionType, const std::string& contractType) {
  int type = std::atoi(admissionType.c_str());
  if (type >= 2 && type <= 5) return 70;
  return contractType == "2" || contractType == "3" ? 25 : 20;
}

int CagedLeaving(const std::string& cause) {
  switch (std::atoi(cause.c_str())) {
    case 1:
      return 32;  // just cause
    case 4:
    case 7:
      return 40;  // the worker's initiative
    case 6:
      return 43;  // end of a fixed-term contract
    case 10:
      return 60;  // death
    case 11:
    case 12:
      return 80;  // transfer out
    case 18:
      return 50;  // retirement
    case 33:
      return 90;  // agreement, art. 484-A CLT
    default:
      return 31;  // dismissal without just cause
  }
}

}  // namespace tv
