#pragma once
// Numbers as the program shows and stores them: Brazilian text form (points
// between thousands, a comma before the decimals), money rounding, and the
// compact packed form.
//
// Rounding policy: money is a double kept to two decimals by Round2. The
// decision is taken on the value printed with six decimals, so a value that
// prints as x.xx5000 rounds away from zero even when the binary value lies a
// hair below the half (1.0049999 prints 1.005000 and gives 1.01). Every
// conversion here is independent of the process locale, and none returns
// -0.0: an amount that rounds or reads as zero is +0, so "%.2f" writes "0.00".
#include <string>
#include <string_view>

namespace tv {

// printf("%.<decimals>f") in the C locale ("-1234.50"); decimals 0 to 30.
std::string FixedText(double x, int decimals);

// Money rounding: half away from zero, decided on the six-decimal text.
double Round2(double x);
// Cut to two decimals (toward zero), on the six-decimal text.
double Trunc2(double x);

// "-1.234.567,89": points between thousands, a comma before the decimals
// (none when decimals is 0). decimals is 0 to 6; with 2 the value is rounded
// by Round2 first. A value of 10^15 or more (or not finite) is taken as 0. No
// minus sign is written when every digit shown is 0.
std::string FormatNumber(double x, int decimals);
// FormatNumber, then trailing zeros of the decimals removed down to
// minDecimals, and a trailing comma removed.
std::string FormatNumberTrim(double x, int minDecimals, int decimals);

// Typed text to number. The first 30 characters are read from right to
// left: the first "." or "," met is the decimal separator, the other points
// and commas are dropped, "-" and "(" are minus signs in place, any other
// non-digit is dropped. "1.234,56" and "1,234.56" both give 1234.56,
// "(1.234,56)" gives -1234.56, "1.234" gives 1.234.
double ParseNumber(const std::string& text);
// As ParseNumber, but only "," can be the decimal separator: "1.234" is 1234.
double ParseNumberComma(const std::string& text);
// An amount typed for `decimals` decimals: as ParseNumber, except that when
// the points and commas of the text are all one character and the last is
// followed by more than `decimals` digits, they all separate thousands. With
// 2 decimals "2.500" is 2500 and "1.234.567" 1234567, while "2,5", "2.5",
// "1.234,56" and "1,234.56" read as ParseNumber reads them.
double ParseAmount(const std::string& text, int decimals);
// True when the text can be read as an amount: at least one digit, and
// besides digits only points, commas, spaces, signs, parentheses and a
// leading "R$". "3.5OO,OO" (letters O) and "tres mil" are not amounts.
bool IsAmountText(const std::string& text);

// The whole number at the start of the text, as atoi reads it (leading
// spaces, an optional sign, digits), saturating instead of overflowing.
long long LeadingInteger(std::string_view text);

// n + 1, but 1 when n is 0 or less or reaches the largest number of `digits`
// nines (digits 0 to 9).
long NextNumber(long n, int digits);

// Compact text of a number: "!" and one character (code 33 + pair) per pair
// of the digits of x printed with four decimals; a negative value is
// preceded by "-". UnpackNumber reads it back; a text that is not packed is
// read with ParseNumber.
std::string PackNumber(double x);
double UnpackNumber(const std::string& text);

}  // namespace tv
