#pragma once
// Fixed-width records declared as data: each record is a table of fields
// (name, position counted from 1, width, numeric or alphanumeric, where the
// value comes from). One writer and one reader work over any table, so the
// program and the tests read a file by the same declaration.
#include <map>
#include <string>
#include <vector>

namespace tv {

enum class BankFieldFormat {
  Numeric,  // digits, right-justified, zero-filled
  Alpha,    // printable ASCII, left-justified, space-filled, cut to the width
};

struct BankField {
  const char* name;
  int position;  // first character, counted from 1
  int width;
  BankFieldFormat format;
  const char* source;  // where the value comes from; a constant is written "=TEXT"
};

struct BankRecordLayout {
  const char* name;
  int length;
  std::vector<BankField> fields;
};

using FieldValues = std::map<std::string, std::string>;

// The record's text: every field from `values` by name (a constant from its
// source, a missing value as zeros or spaces). Alphanumeric values lose their
// accents and keep printable ASCII only. False, naming the field in `error`,
// when a numeric value holds anything but digits or more digits than its
// width.
bool WriteFixedRecord(const BankRecordLayout& layout, const FieldValues& values, std::string& record,
                      std::string& error);

// The fields of a record of the layout's length, alphanumeric ones without
// trailing spaces. False, naming the field in `error`, when the length
// differs, a numeric field holds anything but digits or a constant differs.
bool ReadFixedRecord(const BankRecordLayout& layout, const std::string& record, FieldValues& values,
                     std::string& error);

// True when the fields follow each other from position 1 to the length.
bool LayoutIsWhole(const BankRecordLayout& layout);

}  // namespace tv
