/*
 * Chooses the SEFIP inscription, a type and 14 characters, for a CPF/CNPJ or CEI under a mask, and
 * checks a PIS number.
 */
#include "efiles/sefip/sefip_inscription.h"

#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

SefipInscription SefipInscriptionOf(const std::string& cpfCnpj, const std::string& cei,
                                    const std::string& mask) {
  // Mask position 0 allows CNPJ, 1 CPF and 2 CEI, and each gives its own character as the type;
  // 'x' or a short mask forbids it. CEI is tried first, then CPF, then CNPJ.
  auto allowed = [&](size_t i) { return mask.size() > i && mask[i] != 'x'; };
  if (allowed(2) && !NormaliseCEI(cei).empty())
    return {std::string(1, mask[2]), ZeroFillDigits(cei, 14), true};
  if (allowed(1) && !NormaliseCPF(cpfCnpj).empty())
    return {std::string(1, mask[1]), ZeroFillDigits(cpfCnpj, 14), true};
  if (allowed(0) && !NormaliseCNPJ(cpfCnpj).empty())
    return {std::string(1, mask[0]), ZeroFillLeft(DigitsAndLetters(cpfCnpj, 14), 14), true};
  // When no allowed document is valid, position 3 'A' gives blanks, 'B' gives zeros, and anything
  // else gives type "1" with the text filled; all three end with false.
  if (mask.size() > 3 && mask[3] == 'A') return {" ", std::string(14, ' '), false};
  if (mask.size() > 3 && mask[3] == 'B') return {"0", std::string(14, '0'), false};
  return {"1", ZeroFillLeft(DigitsAndLetters(cpfCnpj, 14), 14), false};
}

bool ValidPis(const std::string& text) {
  std::string digits = DigitsOnly(text);
  // The PIS needs exactly 11 digits and no character that DigitsAndLetters keeps beyond
  // DigitsOnly; the 11th digit must equal the check digit of the first ten.
  if (digits.size() != 11 || DigitsOnly(text) != DigitsAndLetters(text)) return false;
  return CheckDigit(digits.substr(0, 10), 9) == digits[10];
}

}  // namespace tv
