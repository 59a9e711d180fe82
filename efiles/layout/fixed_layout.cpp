/*
 * Formats and validates fixed-width records from a RecordLayout table. FixedLine stores one raw
 * string per field, indexed like the layout's field vector, and Text runs FormatField over each
 * field in order. ReadField and CheckLine cut a finished line back apart by 1-based position and
 * width, and FieldFault judges each piece by its format. CheckLayoutTable proves the table itself
 * is contiguous; CheckLine relies on this when it takes substrings after checking only the total
 * length.
 */
#include "efiles/layout/fixed_layout.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "text/dates.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

bool AllDigits(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool AllSpaces(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A value wider than its field is never cut into another number or date: the
// field is filled with '#', which the read-back check refuses by name.
std::string Fit(const LayoutField& f, const std::string& text, bool rightAligned, char fill) {
  size_t w = static_cast<size_t>(f.width);
  // E.g. "123456" in a width-5 numeric field gives "#####" rather than "23456" or "12345". kAlpha
  // never reaches this, since its text is cut to the width first.
  if (text.size() > w) return std::string(w, '#');
  std::string pad(w - text.size(), fill);
  return rightAligned ? pad + text : text + pad;
}

std::string FormatField(const LayoutField& f, const std::string& value) {
  std::string blank(static_cast<size_t>(f.width), ' ');
  switch (f.format) {
    case FieldFormat::kFixed:
      return Fit(f, f.source, false, ' ');
    case FieldFormat::kAlpha:
      return Fit(f, AlphaText(value).substr(0, static_cast<size_t>(f.width)), false, ' ');
    case FieldFormat::kDate:
    case FieldFormat::kMonth:
      if (value.empty()) return blank;
      return Fit(f, value, false, ' ');
    case FieldFormat::kNumeric:
    case FieldFormat::kCents:
      // An empty value without blankAllowed pads to all zeros.
      if (value.empty() && f.blankAllowed) return blank;
      return Fit(f, value, true, '0');
  }
  return blank;
}

bool ValidDateField(const std::string& s) {
  if (!AllDigits(s) || s.size() != 8) return false;
  // The field is read as DD, MM, YYYY. A day past DaysInMonth for its month and year, such as 30
  // February, is refused.
  Date d{std::stoi(s.substr(0, 2)), std::stoi(s.substr(2, 2)), std::stoi(s.substr(4, 4))};
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month) &&
         d.year >= 1900;
}

bool ValidMonthField(const std::string& s) {
  if (!AllDigits(s) || s.size() != 6) return false;
  // YYYYMM. Month 13 passes, e.g. "202413", for the fields that allow it. Width and digits are
  // checked first, so stoi never sees a non-digit.
  int month = std::stoi(s.substr(4, 2));
  return month >= 1 && month <= 13 && std::stoi(s.substr(0, 4)) >= 1900;
}

// What is wrong with the field's characters, "" when nothing.
std::string FieldFault(const LayoutField& f, const std::string& text) {
  switch (f.format) {
    case FieldFormat::kFixed:
      return text == Fit(f, f.source, false, ' ') ? "" : "não é o texto fixo do leiaute";
    case FieldFormat::kAlpha:
      for (char c : text)
        if (c < 0x20 || c > 0x7E || (c >= 'a' && c <= 'z')) return "tem caractere inválido";
      return "";
    case FieldFormat::kNumeric:
    case FieldFormat::kCents:
      if (f.blankAllowed && AllSpaces(text)) return "";
      return AllDigits(text) ? "" : "não é numérico";
    case FieldFormat::kDate:
      if (f.blankAllowed && AllSpaces(text)) return "";
      return ValidDateField(text) ? "" : "não é uma data";
    case FieldFormat::kMonth:
      if (f.blankAllowed && AllSpaces(text)) return "";
      return ValidMonthField(text) ? "" : "não é uma competência";
  }
  return "";
}

std::string Where(const RecordLayout& layout) {
  return std::string(layout.file) + ", registro " + layout.record;
}

}  // namespace

std::string AlphaText(const std::string& value) {
  std::string plain = StripAccentsText(value);
  for (const char* enye : {"\xC3\x91", "\xC3\xB1"})
    for (size_t at; (at = plain.find(enye)) != std::string::npos;) plain.replace(at, 2, "N");
  std::string out;
  for (size_t i = 0; i < plain.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(plain[i]);
    if (c >= 0x80) {
      while (i + 1 < plain.size() && (static_cast<unsigned char>(plain[i + 1]) & 0xC0) == 0x80) ++i;
      out += ' ';
    } else if (c < 0x20 || c == 0x7F) {
      out += ' ';
    } else {
      out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
  }
  return out;
}

const LayoutField* RecordLayout::Find(const std::string& name) const {
  for (const LayoutField& f : fields)
    if (name == f.name) return &f;
  return nullptr;
}

FixedLine::FixedLine(const RecordLayout& layout) : layout_(layout), values_(layout.fields.size()) {}

FixedLine& FixedLine::Set(const std::string& name, const std::string& value) {
  const LayoutField* f = layout_.Find(name);
  assert(f && "field not in the layout");
  // The index is the field's offset in the layout's vector, matching values_, which has one slot
  // per field. With asserts off, an unknown name is ignored.
  if (f) values_[static_cast<size_t>(f - layout_.fields.data())] = value;
  return *this;
}

FixedLine& FixedLine::Set(const std::string& name, long value) {
  // A negative value becomes 0, since the digit-only numeric format has no sign.
  return Set(name, std::to_string(value < 0 ? 0 : value));
}

FixedLine& FixedLine::SetCents(const std::string& name, double amount) {
  // E.g. 12.5 gives "1250". Zero and negative amounts give "0". %.0f rounds away the residue left
  // by multiplying by 100.
  double cents = std::fabs(Round2(amount)) * 100.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", amount > 0 ? cents : 0.0);
  return Set(name, std::string(text));
}

std::string FixedLine::Text() const {
  std::string line;
  line.reserve(static_cast<size_t>(layout_.length));
  for (size_t i = 0; i < layout_.fields.size(); ++i)
    line += FormatField(layout_.fields[i], values_[i]);
  return line;
}

std::string DateDigits(const Date& d) {
  if (d.year <= 0) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%04d", d.day, d.month, d.year);
  return text;
}

std::string ReadField(const RecordLayout& layout, const std::string& line,
                      const std::string& name) {
  const LayoutField* f = layout.Find(name);
  // Positions are 1-based: a field at 54 of width 11 is substr(53, 11) and needs at least 64
  // characters.
  if (!f || line.size() < static_cast<size_t>(f->position - 1 + f->width)) return "";
  return line.substr(static_cast<size_t>(f->position - 1), static_cast<size_t>(f->width));
}

double ReadCents(const RecordLayout& layout, const std::string& line, const std::string& name) {
  std::string text = ReadField(layout, line, name);
  if (text.empty() || !AllDigits(text)) return 0;
  return std::stod(text) / 100.0;
}

std::string CheckLine(const RecordLayout& layout, const std::string& line) {
  if (line.size() != static_cast<size_t>(layout.length))
    return Where(layout) + ": linha de " + std::to_string(line.size()) +
           " caracteres, o leiaute pede " + std::to_string(layout.length) + ".";
  for (const LayoutField& f : layout.fields) {
    // These cuts stay inside the line because its length matched and the fields, as
    // CheckLayoutTable requires, fill exactly that length.
    std::string text =
        line.substr(static_cast<size_t>(f.position - 1), static_cast<size_t>(f.width));
    std::string fault = FieldFault(f, text);
    if (!fault.empty())
      return Where(layout) + ", campo \"" + f.name + "\" (posição " + std::to_string(f.position) +
             ", " + std::to_string(f.width) + " caracteres): \"" + text + "\" " + fault + ".";
  }
  return "";
}

std::string CheckLayoutTable(const RecordLayout& layout) {
  // Fields must be in order and touch: e.g. widths 2 and 3 need positions 1 and 3, leaving next at
  // 6 for a length of 5.
  int next = 1;
  for (const LayoutField& f : layout.fields) {
    if (f.position != next || f.width <= 0)
      return Where(layout) + ": campo \"" + f.name + "\" na posição " + std::to_string(f.position) +
             ", esperada " + std::to_string(next) + ".";
    next += f.width;
  }
  if (next != layout.length + 1)
    return Where(layout) + ": os campos somam " + std::to_string(next - 1) +
           " caracteres, o leiaute pede " + std::to_string(layout.length) + ".";
  return "";
}

}  // namespace tv
