#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "platform/ui/controls.h"
#include "platform/ui/utf8.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr size_t kAmountChars = 20;
constexpr size_t kIntegerChars = 11;

bool FitsLimit(const ui::Dialog& d, int id, const std::string& text) {
  int limit = ui::GetLimit(d, id);
  return limit <= 0 || ui::Utf8Length(text) <= static_cast<size_t>(limit);
}

long long ReadInteger(const ui::Dialog& d, int id, size_t maxChars) {
  return LeadingInteger(ui::GetText(d, id, maxChars));
}

}  // namespace

double ReadAmountControl(ui::Dialog& d, int id, int minDecimals, int decimals, bool nonNegative) {
  double value = ParseAmount(ui::GetText(d, id, kAmountChars), decimals);
  if (nonNegative) value = std::fabs(value);
  std::string text = FormatNumberTrim(value, minDecimals, decimals);
  if (!FitsLimit(d, id, text)) text = FormatNumber(0, decimals);
  ui::SetText(d, id, text);
  // What was written is in our own form: only "," separates the decimals.
  return ParseNumberComma(ui::GetText(d, id, kAmountChars));
}

double ReadAmountControlFixed(ui::Dialog& d, int id, int decimals) {
  return ReadAmountControl(d, id, decimals, decimals, true);
}

double ReadSignedAmountControlFixed(ui::Dialog& d, int id, int decimals) {
  return ReadAmountControl(d, id, decimals, decimals, false);
}

int ReadIntControl(ui::Dialog& d, int id, bool emptyForZero) {
  int value =
      static_cast<int>(std::clamp<long long>(ReadInteger(d, id, kIntegerChars), INT_MIN, INT_MAX));
  ui::SetText(d, id, value == 0 && emptyForZero ? std::string() : std::to_string(value));
  return value;
}

unsigned ReadUnsignedControl(ui::Dialog& d, int id) {
  auto value =
      static_cast<unsigned>(std::clamp<long long>(ReadInteger(d, id, kIntegerChars), 0, UINT_MAX));
  ui::SetText(d, id, std::to_string(value));
  return value;
}

long double ReadWholeNumberControl(ui::Dialog& d, int id) {
  // Kept as digits, so that all 20 of them survive.
  std::string typed = ui::GetText(d, id, kAmountChars);
  size_t i = typed.find_first_not_of(" \t");
  bool negative = i != std::string::npos && typed[i] == '-';
  if (i != std::string::npos && (typed[i] == '-' || typed[i] == '+')) ++i;
  std::string digits;
  for (; i < typed.size() && IsDigitChar(typed[i]); ++i)
    if (!digits.empty() || typed[i] != '0') digits += typed[i];
  if (negative || digits.empty()) digits = "0";
  ui::SetText(d, id, digits);
  return std::stold(digits);
}

long FormatCode(ui::Dialog& d, int id, int width) {
  width = std::clamp(width, 3, 6);
  long largest = 1;
  for (int i = 0; i < width; ++i) largest *= 10;
  --largest;
  long long typed = ReadInteger(d, id, kIntegerChars);
  long code = typed <= 0 || typed > largest ? 1 : static_cast<long>(typed);
  char text[24];
  std::snprintf(text, sizeof text, "%0*ld", width, code);
  ui::SetText(d, id, text);
  return code;
}

}  // namespace tv
