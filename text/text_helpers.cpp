#include "text/text_helpers.h"

#include <algorithm>
#include <vector>

#include "platform/ui/utf8.h"

namespace tv {
namespace {

// Plain letters of the Latin-1 characters U+00C0 to U+00FF; '*' keeps the
// character as it is.
constexpr char kPlainLetters[] =
    "AAAAA**C"
    "EEEEII*I"
    "**OOOOO*"
    "*UU*U***"
    "aaaaa**c"
    "eeeeii*i"
    "**ooooo*"
    "*uu*u***";

// The comparison form of a character: without accent, in upper case.
char32_t KeyChar(char32_t c) { return ToUpperChar(StripAccents(c)); }

template <typename Keep>
std::string KeepChars(const std::string& text, size_t maxChars, Keep keep) {
  std::string out;
  size_t kept = 0;
  for (char32_t c : ui::Utf8Decode(text)) {
    if (kept == maxChars) break;
    if (!keep(c)) continue;
    out += ui::Utf8Encode(c);
    ++kept;
  }
  return out;
}

}  // namespace

bool IsDigitChar(char32_t c) { return c >= '0' && c <= '9'; }

bool IsLetterChar(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
  return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

char32_t ToUpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

char32_t StripAccents(char32_t c) {
  if (c < 0xC0 || c > 0xFF) return c;
  char plain = kPlainLetters[c - 0xC0];
  return plain == '*' ? c : static_cast<char32_t>(plain);
}

std::string StripAccentsText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : ui::Utf8Decode(text)) out += ui::Utf8Encode(StripAccents(c));
  return out;
}

int CompareKey(const std::string& a, const std::string& b, size_t n) {
  std::vector<char32_t> ca = ui::Utf8Decode(a), cb = ui::Utf8Decode(b);
  for (size_t i = 0; i < n; ++i) {
    if (i >= ca.size() && i >= cb.size()) return 0;
    char32_t x = i < ca.size() ? KeyChar(ca[i]) : 0;
    char32_t y = i < cb.size() ? KeyChar(cb[i]) : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool ContainsKey(const std::string& text, const std::string& key) {
  if (key.empty()) return true;
  std::vector<char32_t> t = ui::Utf8Decode(text), k = ui::Utf8Decode(key);
  for (char32_t& c : t) c = KeyChar(c);
  for (char32_t& c : k) c = KeyChar(c);
  return std::search(t.begin(), t.end(), k.begin(), k.end()) != t.end();
}

std::string DigitsOnly(const std::string& text, size_t maxDigits) {
  return KeepChars(text, maxDigits, IsDigitChar);
}

std::string DigitsAndLetters(const std::string& text, size_t maxChars) {
  return KeepChars(text, maxChars, [](char32_t c) { return IsDigitChar(c) || IsLetterChar(c); });
}

std::string ZeroFillLeft(const std::string& text, size_t n) {
  size_t length = ui::Utf8Length(text);
  return length >= n ? text : std::string(n - length, '0') + text;
}

std::string ZeroFillDigits(const std::string& text, size_t n) {
  return ZeroFillLeft(DigitsOnly(text, n), n);
}

std::string SemicolonsToSpaces(std::string text) {
  std::replace(text.begin(), text.end(), ';', ' ');
  return text;
}

std::string BackslashesToSlashes(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

std::string TrimLeft(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimRight(const std::string& text) {
  size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string Trim(const std::string& text) { return TrimLeft(TrimRight(text)); }

std::string PadRight(const std::string& text, size_t n) {
  size_t length = ui::Utf8Length(text);
  return length >= n ? text : text + std::string(n - length, ' ');
}

}  // namespace tv
