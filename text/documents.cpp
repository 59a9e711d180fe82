#include "text/documents.h"

#include <iterator>
#include <vector>

#include "platform/ui/utf8.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr size_t kTypedChars = 18;

// The characters of `digits` laid into `mask`, one per 'X'.
std::string Mask(const std::string& digits, const char* mask) {
  std::string out;
  size_t next = 0;
  for (const char* m = mask; *m; ++m) out += *m == 'X' ? digits[next++] : *m;
  return out;
}

// True when the last two characters are the check digits of those before.
bool CheckDigitsHold(const std::string& chars, int maxWeight) {
  size_t n = chars.size();
  return chars[n - 2] == CheckDigit(chars.substr(0, n - 2), maxWeight) &&
         chars[n - 1] == CheckDigit(chars.substr(0, n - 1), maxWeight);
}

// "000.000.000-00", "111.111.111-11", ...: some pass the check digits, none
// is a number ever issued.
bool OneRepeatedChar(const std::string& chars) {
  return chars.find_first_not_of(chars[0]) == std::string::npos;
}

// CEI and CNO: 12 digits whose last is CeiCheckDigit of the others, and not
// one digit repeated; the display form "XX.XXX.XXXXX/XX".
std::string NormaliseWorkNumber(const std::string& text) {
  std::string digits = DigitsOnly(ui::Utf8Prefix(text, kTypedChars));
  if (digits.size() != 12 || OneRepeatedChar(digits) ||
      digits[11] != CeiCheckDigit(digits.substr(0, 11)))
    return "";
  return Mask(digits, "XX.XXX.XXXXX/XX");
}

}  // namespace

char CheckDigit(const std::string& chars, int maxWeight) {
  std::vector<char32_t> codes = ui::Utf8Decode(chars);
  long sum = 0;
  int weight = 2;
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
    sum += (static_cast<long>(*it) - 48) * weight;
    weight = weight >= maxWeight ? 2 : weight + 1;
  }
  long d = 11 - ((sum % 11) + 11) % 11;
  return d > 9 ? '0' : static_cast<char>('0' + d);
}

char CeiCheckDigit(const std::string& digits) {
  static constexpr int kWeights[] = {7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4};
  int sum = 0;
  for (size_t i = 0; i < digits.size() && i < std::size(kWeights); ++i)
    sum += (digits[i] - '0') * kWeights[i];
  int tensAndUnits = sum % 100 / 10 + sum % 10;
  return static_cast<char>('0' + (10 - tensAndUnits % 10) % 10);
}

std::string NormaliseCPF(const std::string& text) {
  std::string digits = DigitsOnly(ui::Utf8Prefix(text, kTypedChars));
  if (digits.size() != 11 || OneRepeatedChar(digits) || !CheckDigitsHold(digits, 11)) return "";
  return Mask(digits, "XXX.XXX.XXX-XX");
}

std::string NormaliseCNPJ(const std::string& text) {
  std::string chars = DigitsAndLetters(ui::Utf8Upper(ui::Utf8Prefix(text, kTypedChars)));
  // Letters outside A-Z take more than one byte and never check.
  if (chars.size() != 14 || ui::Utf8Length(chars) != 14 || OneRepeatedChar(chars) ||
      !CheckDigitsHold(chars, 9))
    return "";
  return Mask(chars, "XX.XXX.XXX/XXXX-XX");
}

std::string NormaliseCEI(const std::string& text) { return NormaliseWorkNumber(text); }

std::string NormaliseCNO(const std::string& text) { return NormaliseWorkNumber(text); }

std::string NormaliseCAEPF(const std::string& text) {
  std::string digits = DigitsOnly(ui::Utf8Prefix(text, kTypedChars));
  if (digits.size() != 14) return "";
  return Mask(digits, "XXX.XXX.XXX/XXX-XX");
}

int DocumentKind(const std::string& text) {
  if (text.empty()) return kNoDocument;
  char first = text[0];
  bool digit = IsDigitChar(first);
  bool letter = first >= 'A' && first <= 'Z';
  size_t length = ui::Utf8Length(text);
  if (digit && length == 14 && text[3] == '.') return kCPF;
  if ((digit || letter) && length == 18) return kCNPJ;
  return kNoDocument;
}

const char* DocumentKindLabel(int kind) {
  return kind == kCPF ? "CPF" : kind == kCNPJ ? "CNPJ" : "CPF/CNPJ";
}

std::string NormaliseCEP(const std::string& text) {
  std::string digits = DigitsOnly(ui::Utf8Prefix(text, 9));
  if (digits.empty()) return "";
  digits.resize(8, '0');
  return Mask(digits, "XXXXX-XXX");
}

std::string PhoneDigits(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (IsDigitChar(c)) {
      digits += c;
      if (digits.size() == 13) break;
    } else if (digits.size() >= 8) {
      break;
    }
  }
  return digits;
}

}  // namespace tv
