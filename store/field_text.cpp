#include "store/field_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/ui/list_lines.h"
#include "platform/ui/utf8.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// ToUpperChar(StripAccents(c)) for every byte: the Latin-1 byte value is its
// own code point.
const std::array<unsigned char, 256>& FoldTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(ToUpperChar(StripAccents(c)));
    return t;
  }();
  return table;
}

// Length of the valid UTF-8 sequence at s[i], 0 when there is none.
size_t SequenceLength(const std::string& s, size_t i) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead >= 0xF5 || n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// Bytes of a field before a line feed or a NUL, trailing spaces removed.
size_t FieldTextLength(const char* bytes, size_t width) {
  size_t end = 0;
  while (end < width && bytes[end] != '\n' && bytes[end] != '\0') ++end;
  while (end > 0 && bytes[end - 1] == ' ') --end;
  return end;
}

}  // namespace

std::string CleanFieldText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : SequenceLength(text, i);
    if (n == 0) {  // not UTF-8: a single byte already
      out += static_cast<char>(c);
      i += 1;
      continue;
    }
    char32_t cp = n == 1 ? c : ui::Utf8Decode(text.substr(i, n)).front();
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp <= 0x9F) {
      out += ' ';
    } else {
      out += cp <= 0xFF ? static_cast<char>(cp) : '?';
    }
    i += n;
  }
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return out;
}

std::string FieldText(const char* bytes, size_t width) {
  return ui::Latin1ToUtf8(bytes, FieldTextLength(bytes, width));
}

std::string RecordListLine(const char* code, size_t codeWidth, const char* text, size_t textWidth,
                           long record) {
  // Built in a buffer on the stack and copied once: lists hold many lines.
  // One byte of a field is one character of the list, at most two in UTF-8.
  char line[2 * (ui::kRegisterCodeColumns + ui::kRegisterTextColumns) + 24];
  char* out = line;
  auto putIn = [&out](const char* bytes, size_t width, size_t columns) {
    const size_t n = std::min(FieldTextLength(bytes, width), columns);
    for (size_t i = 0; i < n; ++i) {
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c < 0x80) {
        *out++ = static_cast<char>(c);
      } else {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    out = std::fill_n(out, columns - n, ' ');
  };
  putIn(code, codeWidth, ui::kRegisterCodeColumns);
  putIn(text, textWidth, ui::kRegisterTextColumns);
  out = std::to_chars(out, line + sizeof line, record).ptr;
  return std::string(line, out);
}

std::string PadField(std::string bytes, size_t width) {
  bytes.resize(width, ' ');
  return bytes;
}

std::string FoldKey(const std::string& latin1) {
  const auto& fold = FoldTable();
  std::string out(latin1);
  for (char& c : out) c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
  return out;
}

bool SameKey(const char* recordBytes, const std::string& foldedKey) {
  const auto& fold = FoldTable();
  for (size_t i = 0; i < foldedKey.size(); ++i) {
    if (fold[static_cast<unsigned char>(recordBytes[i])] !=
        static_cast<unsigned char>(foldedKey[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace tv
