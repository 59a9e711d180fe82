#pragma once
// The stored entry block that ends the receipt, vacation and worker records:
//
//   19 characters   an amount (the document's base salary): its amount text
//                   with two decimals, cut to 18 characters, left-justified
//   24 x 25         entries, printf "%d%03d%-6s%-1s%-14.2lf": kind + 1, code,
//                   reference, a blank ("P" for an entry marked partial),
//                   amount with a decimal point
//   1               the record's terminator, a blank
//
// Unused slots hold empty entries (kind "1", code "000", amount "0.00").
// Offsets count characters, so the block can be taken from a record read as
// UTF-8 or as single bytes alike.
#include <string>
#include <vector>

#include "payroll/receipt_entry.h"

namespace tv {

constexpr int kMaxEntries = 24;
constexpr size_t kBlockAmountLength = 19;
constexpr size_t kStoredEntryLength = 25;
constexpr size_t kEntryBlockLength = kBlockAmountLength + kMaxEntries * kStoredEntryLength + 1;
// The largest amount a stored entry holds in its 14 characters.
constexpr double kMaxEntryAmount = 99999999999.99;

struct EntryBlock {
  double baseAmount = 0;
  std::vector<ReceiptEntry> entries;  // code, kind, reference, amount; base selector 0
};

// The text of the block (kEntryBlockLength characters): the first 24 entries,
// amounts kept within what 14 characters hold.
std::string WriteEntries(const EntryBlock& block);

// The block whose amount field starts at character `offset` of the record.
// Reading stops at the first entry whose code is below 1, and at the end of
// the text (a record cut short or with its trailing blanks removed).
EntryBlock ReadEntries(const std::string& record, size_t offset);

}  // namespace tv
