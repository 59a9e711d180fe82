#include "text/amount_words.h"

#include <cmath>

#include "platform/ui/utf8.h"
#include "text/numbers.h"

namespace tv {
namespace {

const char* const kHundreds[] = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
const char* const kTens[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                             "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kTeens[] = {"dez",    "onze",      "doze",      "treze",   "quatorze",
                              "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kUnits[] = {"",      "um",   "dois", "três", "quatro",
                              "cinco", "seis", "sete", "oito", "nove"};

// Scale words of the six groups of three digits: trillions, billions,
// millions, thousands, reais (none) and centavos; singular and plural.
struct Scale {
  const char* one;
  const char* many;
};
const Scale kScales[] = {{"trilhão ", "trilhões "},
                         {"bilhão ", "bilhões "},
                         {"milhão ", "milhões "},
                         {"mil ", "mil "},
                         {"", ""},
                         {"centavo ", "centavos "}};

// The words of one group of three digits (0 to 999), each followed by a
// space; empty for 0.
std::string GroupWords(int n) {
  std::string out;
  bool hundreds = false, tens = false;
  if (n >= 100) {
    out += n == 100 ? "cem" : kHundreds[n / 100];
    out += ' ';
    hundreds = true;
  }
  int lastTwo = n % 100;
  bool teen = lastTwo >= 10 && lastTwo < 20;
  if (lastTwo >= 10) {
    if (hundreds) out += "e ";
    out += teen ? kTeens[lastTwo - 10] : kTens[lastTwo / 10];
    out += ' ';
    tens = true;
  }
  int unit = n % 10;
  if (!teen && unit > 0) {
    if (hundreds || tens) out += "e ";
    out += kUnits[unit];
    out += ' ';
  }
  return out;
}

}  // namespace

std::string AmountInWords(double x) {
  double v = std::fabs(Round2(x));
  if (v >= 1e15) return "";
  // 15 integer digits and 3 for the centavos: six groups of three.
  std::string text = FixedText(v, 2);
  size_t point = text.find('.');
  std::string digits =
      std::string(15 - point, '0') + text.substr(0, point) + '0' + text.substr(point + 1);

  std::string out;
  for (int group = 0; group < 6; ++group) {
    int n = std::stoi(digits.substr(group * 3, 3));
    std::string words = GroupWords(n);
    if (!words.empty()) out += words + (n == 1 ? kScales[group].one : kScales[group].many);
    if (group == 4) out += v >= 2 ? "reais " : v >= 1 ? "real " : "";
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string AmountInWordsCapitalised(double x) {
  std::string words = AmountInWords(x);
  std::string first = ui::Utf8Prefix(words, 1);
  return ui::Utf8Upper(first) + words.substr(first.size());
}

std::string AmountInWordsUpper(double x) { return ui::Utf8Upper(AmountInWords(x)); }

}  // namespace tv
