#pragma once
// The SEFIP codes the records take from the registers: the SEFIP category of
// an eSocial category (Tabela 01), the movement codes of a leave reason
// (Tabela 18) and of a leaving cause (Tabela 19), with the competence rules
// of the SEFIP 8.4 manual. docs/SEFIP_CAGED.md lists the tables.
#include <string>

#include "text/dates.h"

namespace tv {

// 0 for a category SEFIP does not take (interns, 901 to 906).
int SefipCategory(const std::string& esocialCategory);
// Contribuintes individuais (13 to 18 and 22 to 25): no work card, option
// date or birth date in record 30.
bool SefipNotEmployed(int category);

// A leave of the competence as record 32 declares it.
struct SefipLeaveMovement {
  std::string code;        // "" when the leave is not declared
  std::string returnCode;  // the code of its end, Z1 to Z6
};

// The codes of a leave of `days` days (the whole leave, start to end or to
// the end of the competence) for reason `reason` of Tabela 18: accident and
// illness of 15 days or less are O3 and P3, longer ones O1 and P1.
SefipLeaveMovement SefipLeaveCodes(const std::string& reason, long days);

// True when a worker record with this leave code in the competence brings
// its own contribution base (base_contribuicao) and, for O3 and P3, a
// multiple-link occurrence: the Q codes from 08/2015 on (the employer's base
// counts only the days worked), O3 and P3 from 11/2020 on (the first 15
// days before the benefit).
bool SefipCodeNeedsBase(const std::string& code, const Date& competence);

// The movement code of a leaving cause of Tabela 19 for a SEFIP category
// (the domestic worker's dismissal is I4).
std::string SefipLeavingCode(const std::string& cause, int category);

}  // namespace tv
