#pragma once
// The inscription of a company or person in SEFIP and CAGED records: a type
// digit and 14 characters, chosen by a mask of SEFIP's type codes. The third
// mask character is taken when the CEI (field 17) is valid, else the second
// when field 16 is a valid CPF, else the first when it is a valid CNPJ; an
// 'x' refuses that kind. Masks in use: "132" (1 CNPJ, 3 CPF, 2 CEI) and
// "1x2" (1 CNPJ, 2 CEI). When nothing fits, a fourth character 'A' gives 15
// spaces and 'B' 15 zeros; without it the type is 1 and the field's digits.
#include <string>

namespace tv {

struct SefipInscription {
  std::string type;    // one character, or " " for mask 'A' without a match
  std::string number;  // 14 characters
  bool valid = false;  // a kind of the mask matched
};

SefipInscription SefipInscriptionOf(const std::string& cpfCnpj, const std::string& cei,
                                    const std::string& mask);

// True for 11 digits whose last is the check digit of the first ten.
bool ValidPis(const std::string& text);

}  // namespace tv
