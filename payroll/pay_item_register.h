#pragma once
// The pay item register "F31R0.DAT": 300-byte records of 27 fields, one pay
// item (rubrica) per record. Field i is shown in control 100+i of BOX601.
//
//   #   width  content
//   0     4    code, "%03ld"
//   1    40    description (the dialog takes 30 characters)
//   2     1    kind: "1" earning, "2" deduction, "3" informative, "4" informative deductor
//   3, 5 1, 1  not read by any calculation
//   4     3    revision of the shipped table a shipped item came from, "%03d"
//   6     1    reference unit: "1" hours, "2" days, "3" months, "4" quantity, "5" percent
//   7     2    base selector
//   8    18    multiplier of the base, comma decimals; blank or zero: none
//   9     2    eSocial codIncFGTS
//  10     2    eSocial codIncCP
//  11     2    eSocial codIncIRRF
//  12     2    not read by any calculation
//  13     1    "1": enters the DSR reflex base
//  14     1    variable item: "0" no, "1" averaged, "2" current value or averaged
//  15-16  1,1  not read by any calculation
//  17     6    line of the termination form: "50" or "95.1"
//  18     3    a numeric code, or text starting with "N" for none
//  19     4    eSocial natRubr
//  20-25       eSocial bookkeeping of the rubric table event
//  26     1    deletion mark
#include <array>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv {

constexpr char kPayItemFile[] = "F31R0.DAT";
constexpr int kPayItemRecordLength = 300;
constexpr int kPayItemFieldCount = 27;
extern const int kPayItemWidths[kPayItemFieldCount];

// Field indexes (the dialog control of field i is 100 + i).
enum PayItemField : int {
  kFieldCode = 0,
  kFieldDescription = 1,
  kFieldKind = 2,
  kFieldRevision = 4,
  kFieldUnit = 6,
  kFieldBase = 7,
  kFieldMultiplier = 8,
  kFieldFgts = 9,
  kFieldInss = 10,
  kFieldIrrf = 11,
  kFieldDsr = 13,
  kFieldVariable = 14,
  kFieldTermination = 17,
  kFieldNumericCode = 18,
  kFieldNature = 19,
  kFieldDeletionMark = 26,
};

constexpr int kPayItemDescriptionLimit = 30;  // what the dialog accepts

// One record as text fields (UTF-8, trailing spaces removed), with the record
// number it was read from.
struct PayItemRecord {
  long number = -1;
  std::array<std::string, kPayItemFieldCount> fields;

  const std::string& operator[](int field) const { return fields[static_cast<size_t>(field)]; }
  int Code() const;  // 0 when the code field is not a number
};

// Splits one record of the file (Latin-1 bytes) into its fields; a short
// record gives the fields it reaches and blanks for the rest.
PayItemRecord SplitPayItemRecord(const std::string& bytes, long number);

// The live records of the register in file order; none when there is no
// register. A torn last record is left out.
std::vector<PayItemRecord> ReadPayItemRegister();

// Reads field `field` of record n of the register; with controlId not 0 the
// text also goes into that control of the owner dialog. False (after the
// store's message) when the record cannot be read.
bool ReadPayItemField(ui::Window* owner, long n, std::string& text, int field, int controlId);

}  // namespace tv
