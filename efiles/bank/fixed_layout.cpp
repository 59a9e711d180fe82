/*
 * Turns named values into fixed-width record text and back, driven by a BankRecordLayout table
 * instead of per-record code. WriteFixedRecord and ReadFixedRecord both walk the layout's fields
 * in order and share FieldText, so a constant field ("=TEXT") is formatted the same way when
 * written and when checked on reading. LayoutIsWhole checks a table before use: its fields must
 * tile the record with no gaps or overlaps.
 */
#include "efiles/bank/fixed_layout.h"

#include "text/text_helpers.h"

namespace tv {
namespace {

// A constant's source starts with '='; the text after it is the value written and the value
// expected on reading.
bool IsConstant(const BankField& f) { return f.source[0] == '='; }

// An empty string counts as all digits, so a missing numeric value passes and is written as zeros.
bool AllDigits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Accents stripped, then everything outside printable ASCII as a space.
std::string AsciiText(const std::string& text) {
  std::string out = StripAccentsText(text);
  std::string ascii;
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    // Each byte of a multi-byte UTF-8 sequence left after accent stripping is skipped, so one
    // unknown character takes one column. This keeps the field's width count right.
    if (c >= 0x80) {
      // one space for the whole UTF-8 sequence
      while (i + 1 < out.size() && (static_cast<unsigned char>(out[i + 1]) & 0xC0) == 0x80) ++i;
      ascii += ' ';
    } else {
      ascii += (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
    }
  }
  return ascii;
}

// The field's text of `value`; false when a numeric value does not fit.
bool FieldText(const BankField& f, const std::string& value, std::string& text) {
  const size_t width = static_cast<size_t>(f.width);
  if (f.format == BankFieldFormat::Numeric) {
    // Numeric values are never cut: "1234567" in a width-6 field fails, and "42" in a width-5
    // field becomes "00042".
    if (!AllDigits(value) || value.size() > width) return false;
    text = std::string(width - value.size(), '0') + value;
  } else {
    // Alphanumeric text is cut first and then space-padded, so a longer name loses its tail
    // instead of failing.
    text = PadRight(AsciiText(value).substr(0, width), width);
  }
  return true;
}

}  // namespace

bool WriteFixedRecord(const BankRecordLayout& layout, const FieldValues& values, std::string& record,
                      std::string& error) {
  record.clear();
  for (const BankField& f : layout.fields) {
    std::string value;
    if (IsConstant(f)) {
      // The pointer is moved past the '=' prefix.
      value = f.source + 1;
    } else if (auto it = values.find(f.name); it != values.end()) {
      value = it->second;
    }
    std::string text;
    if (!FieldText(f, value, text)) {
      error = f.name;
      return false;
    }
    record += text;
  }
  return true;
}

bool ReadFixedRecord(const BankRecordLayout& layout, const std::string& record, FieldValues& values,
                     std::string& error) {
  values.clear();
  // The length check comes first, so no field's substring can run past a short record.
  if (record.size() != static_cast<size_t>(layout.length)) {
    error = layout.name;
    return false;
  }
  for (const BankField& f : layout.fields) {
    const std::string value = record.substr(f.position - 1, f.width);
    std::string constant;
    if ((f.format == BankFieldFormat::Numeric && !AllDigits(value)) ||
        (IsConstant(f) && (!FieldText(f, f.source + 1, constant) || value != constant))) {
      error = f.name;
      return false;
    }
    // Trailing spaces are dropped only from alphanumeric fields; numeric fields keep their leading
    // zeros.
    values[f.name] = f.format == BankFieldFormat::Alpha ? TrimRight(value) : value;
  }
  return true;
}

bool LayoutIsWhole(const BankRecordLayout& layout) {
  int next = 1;
  for (const BankField& f : layout.fields) {
    // Example: fields at (1,3) and (4,2) give next 1, then 4, then 6. With length 5, 6 == 5 + 1 is
    // true.
    if (f.position != next || f.width <= 0) return false;
    next += f.width;
  }
  return next == layout.length + 1;
}

}  // namespace tv
