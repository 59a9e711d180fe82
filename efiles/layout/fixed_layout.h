#pragma once
// Fixed-width lines of the files handed to government bodies and banks
// (SEFIP, GRRF, CAGED and the like), declared as data: a record layout is a
// table of fields, each with its position, width, format and the source it
// is filled from. One writer (`FixedLine`) builds a line from that table and
// one reader (`ReadField`, `CheckLine`) takes it apart again, so the program,
// its tests and the field tables in docs/ follow the same declaration.
//
// Formats:
//   kNumeric  digits right-aligned and zero-filled; an empty value gives
//             zeros, or spaces where the field allows blanks
//   kAlpha    text left-justified and space-padded, upper case, accents
//             stripped, anything outside printable ASCII a space; a longer
//             text is cut to the width (names, addresses)
//   kDate     DDMMYYYY, a real calendar day; blank (spaces) when allowed
//   kMonth    YYYYMM, month 01 to 12 (13 where the field allows it)
//   kCents    an amount in cents, right-aligned and zero-filled, never
//             negative; blank where allowed and the value is empty
//   kFixed    a constant text of the layout (record type, fillers, "*")
//
// Lines are built in bytes of plain ASCII, so the same file is valid as
// Latin-1 and as UTF-8.
#include <string>
#include <vector>

#include "text/dates.h"

namespace tv {

enum class FieldFormat { kNumeric, kAlpha, kDate, kMonth, kCents, kFixed };

struct LayoutField {
  const char* name;  // short name shown in messages and in docs/
  int position;      // 1-based, as the published layouts count
  int width;
  FieldFormat format;
  std::string source;         // where the value comes from (or the constant of kFixed)
  bool blankAllowed = false;  // spaces instead of zeros / a date when empty
};

struct RecordLayout {
  const char* file;    // "SEFIP", "CAGED" ... for messages
  const char* record;  // the record's name: "00", "30", "A" ...
  int length;          // characters before the line end
  std::vector<LayoutField> fields;

  // The field of the name; null when there is none.
  const LayoutField* Find(const std::string& name) const;
};

// Builds one line of a layout: every field starts empty (kFixed fields hold
// their constant) and takes its value by name; Text() formats them all.
// Setting a name the layout does not have is a programming fault (assert). A
// numeric, amount or date value wider than its field fills it with '#', so
// the check before the file is kept refuses it naming record and field.
class FixedLine {
 public:
  explicit FixedLine(const RecordLayout& layout);

  FixedLine& Set(const std::string& name, const std::string& value);
  FixedLine& Set(const std::string& name, long value);
  // An amount in reais, written in cents (rounded half away from zero).
  FixedLine& SetCents(const std::string& name, double amount);

  // The line of `layout.length` characters, without the line end.
  std::string Text() const;

 private:
  const RecordLayout& layout_;
  std::vector<std::string> values_;
};

// A text as kAlpha fields write it: upper case without accents (Ñ as N),
// bytes outside printable ASCII as spaces, one per UTF-8 character.
std::string AlphaText(const std::string& value);

// DDMMYYYY of a date, "" for the empty date: the value of a kDate field.
std::string DateDigits(const Date& d);

// The raw characters of a field in a line (empty when the line is short).
std::string ReadField(const RecordLayout& layout, const std::string& line, const std::string& name);
// A kCents field as an amount in reais (0 when blank).
double ReadCents(const RecordLayout& layout, const std::string& line, const std::string& name);

// Checks a line against its layout: its length, every numeric, cents, date
// and month field, and every constant. Returns "" when it holds, else the
// message naming file, record and field, e.g.
//   "SEFIP, registro 30, campo \"pis\" (posição 54, 11 caracteres): \"12A...\" não é numérico."
std::string CheckLine(const RecordLayout& layout, const std::string& line);

// Checks that the fields of the layout follow each other without gap or
// overlap from position 1 to its length. Returns "" or what is wrong; the
// tests run it over every declared layout.
std::string CheckLayoutTable(const RecordLayout& layout);

}  // namespace tv
