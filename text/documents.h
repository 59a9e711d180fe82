#pragma once
// Brazilian document numbers: check digits and display forms of CPF, CNPJ
// (alphanumeric CNPJ included), CEI, CNO and CAEPF, the postal code (CEP) and the
// digits of a telephone number. The Normalise functions return the display
// form, or "" when the text is not a valid number.
#include <string>

namespace tv {

// Receita Federal modulo 11: the characters from right to left weigh 2, 3,
// ... up to maxWeight and then again from 2; the sum of (code - 48) x weight
// gives d = 11 - sum mod 11, and the digit is '0' when d > 9. A letter
// counts as its code - 48, as the alphanumeric CNPJ prescribes.
char CheckDigit(const std::string& chars, int maxWeight);

// The check digit of the 11 digits of a CEI or CNO: the digits weigh 7, 4,
// 1, 8, 5, 2, 1, 6, 3, 7, 4 from the left; the tens and the units of the
// sum are added, and the digit is 10 minus the units of that, 0 for 10.
char CeiCheckDigit(const std::string& digits);

// The digits of the first 18 characters: 11 digits with both check digits
// right give "DDD.DDD.DDD-DD". One digit repeated eleven times is refused.
std::string NormaliseCPF(const std::string& text);
// The first 18 characters in upper case, digits and letters kept: 14 of them
// with both check digits right give "XX.XXX.XXX/XXXX-DD". One character
// repeated fourteen times is refused.
std::string NormaliseCNPJ(const std::string& text);
// The digits of the first 18 characters: 12 digits whose last is
// CeiCheckDigit of the others give "XX.XXX.XXXXX/XX"; one digit repeated
// twelve times is refused. The CNO (Cadastro Nacional de Obras) kept the
// number form and the check digit of the CEI it replaced.
std::string NormaliseCEI(const std::string& text);
std::string NormaliseCNO(const std::string& text);
// The digits of the first 18 characters: 14 digits give
// "XXX.XXX.XXX/XXX-XX" (CAEPF has no check-digit test here).
std::string NormaliseCAEPF(const std::string& text);

enum DocumentKinds { kNoDocument = 0, kCPF = 1, kCNPJ = 2 };
// What a displayed inscription is: kCPF for 14 characters with "." at the
// fourth, kCNPJ for 18 characters, kNoDocument otherwise. A CPF begins with
// a digit, a CNPJ with a digit or (alphanumeric) a letter.
int DocumentKind(const std::string& text);
// "CPF", "CNPJ", or "CPF/CNPJ" for any other kind.
const char* DocumentKindLabel(int kind);

// The digits of the first 9 characters as "DDDDD-DDD", missing digits filled
// with "0"; "" when there is no digit.
std::string NormaliseCEP(const std::string& text);

// The digits of a telephone number in order, stopping at 13 digits or at the
// first non-digit after at least 8 digits.
std::string PhoneDigits(const std::string& text);

}  // namespace tv
