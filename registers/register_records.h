#pragma once
// Reading a register's records as the lists and the rules need them: whole
// records as single bytes, scanned in order, live ones only.
#include <functional>
#include <string>
#include <string_view>

#include "registers/register_def.h"

namespace tv {

// One live record: its number and its bytes (recordLength single bytes).
struct RecordView {
  long number;
  std::string_view bytes;
  // Field i of the record as UTF-8 text, trailing spaces removed.
  std::string Field(const RegisterDef& def, int field) const;
};

// Calls `visit` for every live record of the register's file, in order;
// `visit` returns false to stop. A missing file has no records.
void ForEachRecord(const RegisterDef& def, const std::function<bool(const RecordView&)>& visit);

// Tells the records that carry `key` (the owner key with its kind prefix)
// at the register's owner offset, case and accents ignored; a register
// without owner keeps every record.
class OwnerFilter {
 public:
  OwnerFilter(const RegisterDef& def, const std::string& key);
  bool operator()(const RecordView& r) const;
  // The key as compared: folded, padded to the owner width.
  const std::string& Key() const { return folded_; }

 private:
  const RegisterDef& def_;
  std::string folded_;
};

// Calls `visit` for every live record that carries `ownerKey` and, in a
// register with a kind field, is of `kind`.
void ForEachOwnedRecord(const RegisterDef& def, const std::string& ownerKey, int kind,
                        const std::function<bool(const RecordView&)>& visit);

// The owner key a record carries, folded as OwnerFilter compares it: the
// records OwnerFilter(def, key) keeps are those whose RecordOwner is its
// Key(). "" for a register without owner.
std::string RecordOwner(const RegisterDef& def, const RecordView& r);

// The next number, six digits, after the highest of `field` among the
// records that carry `ownerKey` ("000001" when there is none).
std::string NextOwnedNumber(const RegisterDef& def, const std::string& ownerKey, int field);

// The bytes of record n (recordLength single bytes); "" when it cannot be
// read.
std::string ReadRecordBytes(const RegisterDef& def, long n);

// The first `count` characters of record n as UTF-8, trailing spaces
// removed; "" when it cannot be read.
std::string RecordPrefix(const RegisterDef& def, long n, int count);

}  // namespace tv
