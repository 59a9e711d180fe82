#pragma once
// An amount of money written out in Portuguese words, for receipts and
// cheques: 1001.00 is "um mil um reais", 2.50 "dois reais cinquenta
// centavos", 0.00 the empty text. Negative amounts are written as their
// absolute value; amounts of 10^15 or more give the empty text.
#include <string>

namespace tv {

std::string AmountInWords(double x);
// The same with the first letter in upper case ("Um mil um reais").
std::string AmountInWordsCapitalised(double x);
// The same wholly in upper case, accented letters included ("TRÊS REAIS").
std::string AmountInWordsUpper(double x);

}  // namespace tv
