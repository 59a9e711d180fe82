#include "text/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "platform/ui/utf8.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// The value of a text of digits with an optional leading "-" and ".";
// 0 when the text does not start with a number. "-0.00" gives 0, never -0.0,
// which a writer would print as "-0.00".
double ToDouble(const std::string& text) {
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && value != 0 ? value : 0;
}

// Adds one unit of the last digit to the magnitude of a decimal text
// ("-2.67" -> "-2.68", "9.99" -> "10.00").
void IncrementLastDigit(std::string& text) {
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == '.') continue;
    if (!IsDigitChar(text[i])) {
      text.insert(i + 1, "1");
      return;
    }
    if (text[i] != '9') {
      ++text[i];
      return;
    }
    text[i] = '0';
  }
  text.insert(0, "1");
}

// Round2 and Trunc2: cut the six-decimal text after the second decimal,
// adding a cent to the magnitude when rounding and the third decimal is 5+.
double CutToCents(double x, bool round) {
  if (!std::isfinite(x)) return 0;
  std::string text = FixedText(x, 6);
  size_t cut = text.find('.') + 3;
  bool up = round && text[cut] >= '5';
  text.resize(cut);
  if (up) IncrementLastDigit(text);
  return ToDouble(text);
}

constexpr size_t kParsedChars = 30;

// The first of `decimalMarks` met from the right is the decimal point; every
// other point and comma is dropped.
double ParseWithSeparators(const std::string& text, std::string_view decimalMarks) {
  std::string chars = ui::Utf8Prefix(text, kParsedChars);
  std::string reversed;
  bool decimalTaken = false;
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
    char c = *it;
    if (decimalMarks.find(c) != std::string_view::npos) {
      if (!decimalTaken) reversed += '.';
      decimalTaken = true;
    } else if (c == '.' || c == ',') {
      continue;
    } else if (IsDigitChar(c)) {
      reversed += c;
    } else if (c == '-' || c == '(') {
      reversed += '-';
    }
  }
  return ToDouble(std::string(reversed.rbegin(), reversed.rend()));
}

// The single-byte code of a character of a packed number: Latin-1 code
// points stand for themselves; the code-page 1252 characters of bytes 128 to
// 132 are accepted too. -1 for anything else.
int PackedByte(char32_t c) {
  if (c <= 0xFF) return static_cast<int>(c);
  switch (c) {
    case 0x20AC:
      return 0x80;
    case 0x201A:
      return 0x82;
    case 0x0192:
      return 0x83;
    case 0x201E:
      return 0x84;
    default:
      return -1;
  }
}

constexpr int kPackBase = 33;

}  // namespace

std::string FixedText(double x, int decimals) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed,
                              std::clamp(decimals, 0, 30));
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

double Round2(double x) { return CutToCents(x, true); }

double Trunc2(double x) { return CutToCents(x, false); }

std::string FormatNumber(double x, int decimals) {
  decimals = std::clamp(decimals, 0, 6);
  if (!std::isfinite(x) || std::fabs(x) >= 1e15) x = 0;
  if (decimals == 2) x = Round2(x);
  std::string digits = FixedText(std::fabs(x), decimals);
  size_t integerDigits = decimals > 0 ? digits.find('.') : digits.size();

  std::string out;
  if (x < 0 && digits.find_first_not_of("0.") != std::string::npos) out += '-';
  for (size_t i = 0; i < integerDigits; ++i) {
    if (i > 0 && (integerDigits - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  if (decimals > 0) out += ',' + digits.substr(integerDigits + 1);
  return out;
}

std::string FormatNumberTrim(double x, int minDecimals, int decimals) {
  std::string text = FormatNumber(x, decimals);
  size_t comma = text.find(',');
  if (comma == std::string::npos) return text;
  size_t keep = comma + 1 + static_cast<size_t>(std::max(minDecimals, 0));
  while (text.size() > keep && text.back() == '0') text.pop_back();
  if (text.back() == ',') text.pop_back();
  return text;
}

bool IsAmountText(const std::string& text) {
  std::string_view rest = text;
  const size_t start = rest.find_first_not_of(' ');
  rest.remove_prefix(start == std::string_view::npos ? rest.size() : start);
  if (rest.substr(0, 2) == "R$") rest.remove_prefix(2);
  bool digit = false;
  for (char c : rest) {
    if (IsDigitChar(c))
      digit = true;
    else if (std::string_view(".,-+() ").find(c) == std::string_view::npos)
      return false;
  }
  return digit;
}

double ParseNumber(const std::string& text) { return ParseWithSeparators(text, ".,"); }

double ParseNumberComma(const std::string& text) { return ParseWithSeparators(text, ","); }

double ParseAmount(const std::string& text, int decimals) {
  std::string chars = ui::Utf8Prefix(text, kParsedChars);
  size_t last = chars.find_last_of(".,");
  if (last == std::string::npos) return ParseNumber(chars);
  const char other = chars[last] == '.' ? ',' : '.';
  const auto digitsAfter = std::count_if(chars.begin() + last + 1, chars.end(), IsDigitChar);
  const bool thousands = chars.find(other) == std::string::npos && digitsAfter > decimals;
  return ParseWithSeparators(chars, thousands ? "" : ".,");
}

long long LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && IsDigitChar(text[i]); ++i) {
    int digit = text[i] - '0';
    value = value > (LLONG_MAX - digit) / 10 ? LLONG_MAX : value * 10 + digit;
  }
  return negative ? -value : value;
}

long NextNumber(long n, int digits) {
  long largest = 0;
  for (int i = 0; i < std::clamp(digits, 0, 9); ++i) largest = largest * 10 + 9;
  return n <= 0 || n >= largest ? 1 : n + 1;
}

std::string PackNumber(double x) {
  if (!std::isfinite(x)) x = 0;
  std::string digits;
  for (char c : FixedText(std::fabs(x), 4))
    if (IsDigitChar(c)) digits += c;
  if (digits.size() % 2 != 0) digits.insert(0, "0");

  bool negative = x < 0 && digits.find_first_not_of('0') != std::string::npos;
  std::string out = negative ? "-!" : "!";
  for (size_t i = 0; i < digits.size(); i += 2) {
    int pair = (digits[i] - '0') * 10 + (digits[i + 1] - '0');
    out += ui::Utf8Encode(static_cast<char32_t>(kPackBase + pair));
  }
  return out;
}

double UnpackNumber(const std::string& text) {
  bool negative = text.compare(0, 2, "-!") == 0;
  std::string body = negative ? text.substr(1) : text;
  if (body.empty() || body[0] != '!') return ParseNumber(text);

  std::string digits;
  for (char32_t c : ui::Utf8Decode(body.substr(1))) {
    int pair = PackedByte(c) - kPackBase;
    if (pair < 0 || pair > 99) return 0;
    digits += static_cast<char>('0' + pair / 10);
    digits += static_cast<char>('0' + pair % 10);
  }
  digits.insert(digits.size() >= 4 ? digits.size() - 4 : 0, ".");
  double value = ToDouble(digits);
  return negative && value != 0 ? -value : value;
}

}  // namespace tv
