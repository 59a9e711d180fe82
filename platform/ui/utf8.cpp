#include "platform/ui/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tv::ui {
namespace {

// Decodes one character at s[i]; advances i. Returns U+FFFD and one byte on
// invalid input, so that any byte string decodes.
char32_t DecodeOne(const std::string& s, size_t& i, bool* valid = nullptr) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (valid) *valid = true;
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra > 0) {
    char32_t cp = c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (ok && cp >= kMin[extra] && cp <= 0x10FFFF) {
      i += extra + 1;
      return cp;
    }
  }
  if (valid) *valid = false;
  ++i;
  return 0xFFFD;
}

// How many of the n bytes at p are ASCII before the first that is not,
// looked at eight at a time.
size_t AsciiRun(const char* p, size_t n) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  size_t i = 0;
  for (uint64_t word; i + 8 <= n; i += 8) {
    std::memcpy(&word, p + i, 8);
    if (word & kHighBits) break;
  }
  while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

// The byte length of the first n characters of s; `chars` gets how many
// characters that is (fewer than n when s is shorter).
size_t PrefixBytes(const std::string& s, size_t n, size_t& chars) {
  size_t i = AsciiRun(s.data(), std::min(s.size(), n));
  for (chars = i; chars < n && i < s.size(); ++chars) {
    if (static_cast<unsigned char>(s[i]) < 0x80)
      ++i;
    else
      DecodeOne(s, i);
  }
  return i;
}

}  // namespace

size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) DecodeOne(s, i);
  return n;
}

std::string Utf8Prefix(const std::string& s, size_t n) {
  size_t chars = 0;
  return s.substr(0, PrefixBytes(s, n, chars));
}

std::vector<char32_t> Utf8Decode(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out.push_back(DecodeOne(s, i));
  return out;
}

std::string Utf8Encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string Utf8Encode(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t cp : cps) out += Utf8Encode(cp);
  return out;
}

std::string Latin1ToUtf8(const std::string& bytes) {
  if (AsciiRun(bytes.data(), bytes.size()) == bytes.size()) return bytes;
  return Latin1ToUtf8(bytes.data(), bytes.size());
}

std::string Latin1ToUtf8(const char* bytes, size_t size) {
  const char* p = bytes;
  const char* const end = p + size;
  size_t run = AsciiRun(p, size);
  if (run == size) return std::string(bytes, size);
  std::string out;
  out.reserve(2 * size);
  for (;;) {
    out.append(p, run);  // ASCII runs go in whole
    p += run;
    if (p == end) return out;
    const unsigned char c = static_cast<unsigned char>(*p++);
    const char pair[2] = {static_cast<char>(0xC0 | (c >> 6)),
                          static_cast<char>(0x80 | (c & 0x3F))};
    out.append(pair, 2);
    run = AsciiRun(p, end - p);
  }
}

std::string Utf8ToLatin1(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    bool valid = true;
    size_t start = i;
    char32_t cp = DecodeOne(s, i, &valid);
    if (!valid) out += s[start];
    else out += cp <= 0xFF ? static_cast<char>(cp) : '?';
  }
  return out;
}

std::string CharSlice(const std::string& text, size_t from, size_t count) {
  return Utf8Prefix(text.substr(Utf8Prefix(text, from).size()), count);
}

void AppendLeftIn(std::string& out, const std::string& text, size_t width) {
  size_t chars = 0;
  out.append(text, 0, PrefixBytes(text, width, chars));
  out.append(width - chars, ' ');
}

void AppendRightIn(std::string& out, const std::string& text, size_t width) {
  size_t chars = 0;
  size_t end = PrefixBytes(text, width, chars);
  out.append(width - chars, ' ');
  out.append(text, 0, end);
}

std::string LeftIn(const std::string& text, size_t width) {
  std::string out;
  out.reserve(std::max(text.size(), width));
  AppendLeftIn(out, text, width);
  return out;
}

std::string RightIn(const std::string& text, size_t width) {
  std::string out;
  out.reserve(std::max(text.size(), width));
  AppendRightIn(out, text, width);
  return out;
}

namespace {
char32_t UpperOne(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}
char32_t LowerOne(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}
}  // namespace

std::string Utf8Upper(const std::string& s) {
  auto cps = Utf8Decode(s);
  for (auto& c : cps) c = UpperOne(c);
  return Utf8Encode(cps);
}

std::string Utf8Lower(const std::string& s) {
  auto cps = Utf8Decode(s);
  for (auto& c : cps) c = LowerOne(c);
  return Utf8Encode(cps);
}

}  // namespace tv::ui
