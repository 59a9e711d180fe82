/*
 * Scans a register file record by record and hands each live record to a visitor as a RecordView
 * over its bytes, where a record is live when its last byte is not kDeletedMark. OwnerFilter folds
 * the owner key once and compares it against the bytes at the owner offset. ForEachOwnedRecord
 * reads only the candidates a loaded ColumnIndex names, and when no index loads it notes every
 * record into a new one during a full scan.
 */
#include "registers/register_records.h"

#include <algorithm>
#include <cstdio>

#include "store/column_index.h"
#include "store/field_text.h"
#include "store/record_scan.h"
#include "text/numbers.h"

namespace tv {

std::string RecordView::Field(const RegisterDef& def, int field) const {
  return FieldText(bytes.data() + def.OffsetOf(field), static_cast<size_t>(def.WidthOf(field)));
}

void ForEachRecord(const RegisterDef& def, const std::function<bool(const RecordView&)>& visit) {
  sys::File f = OpenForRead(def.file);
  const size_t L = static_cast<size_t>(def.recordLength);
  ForEachRecord(f, def.recordLength, [&](const char* record, long n) {
    // Deleted records return true, so the scan moves past them without a visit.
    return record[L - 1] == kDeletedMark || visit(RecordView{n, std::string_view(record, L)});
  });
}

OwnerFilter::OwnerFilter(const RegisterDef& def, const std::string& key)
    : def_(def),
      folded_(def.ownerWidth > 0
                  ? FoldKey(PadField(CleanFieldText(key), static_cast<size_t>(def.ownerWidth)))
                  : "") {}

bool OwnerFilter::operator()(const RecordView& r) const {
  return def_.ownerWidth <= 0 || SameKey(r.bytes.data() + def_.ownerOffset, folded_);
}

void ForEachOwnedRecord(const RegisterDef& def, const std::string& ownerKey, int kind,
                        const std::function<bool(const RecordView&)>& visit) {
  const OwnerFilter owned(def, ownerKey);
  const std::string kindText = std::to_string(kind);
  // A record of another owner or kind is skipped but the scan goes on; only visit can stop it.
  const auto pass = [&](const RecordView& r) {
    if (!owned(r)) return true;
    if (def.kindField >= 0 && r.Field(def, def.kindField) != kindText) return true;
    return visit(r);
  };
  // Without an owner there is no column to index, so a plain scan is used.
  if (def.ownerWidth <= 0) return ForEachRecord(def, pass);
  const int L = def.recordLength;
  sys::File file = OpenForRead(def.file);
  if (!file) return;  // a missing file has no records
  ColumnIndex index(def.file, L, {def.ownerOffset, def.ownerWidth});
  if (index.Load()) {
    // The sidecar names the candidates; each is read and checked again.
    std::string record(static_cast<size_t>(L), ' ');
    for (long n = 0; n < index.Count(); ++n) {
      // Dead entries and entries with another owner are skipped without reading their record.
      if (!index.Live(n) || !SameKey(index.Column(n), owned.Key())) continue;
      // A short read, or a record deleted since the index was written, is skipped as well.
      if (file.ReadAt(static_cast<int64_t>(n) * L, record.data(), record.size()) != record.size() ||
          record.back() == kDeletedMark)
        continue;
      if (!pass(RecordView{n, record})) return;
    }
    return;
  }
  // With no loadable index, the full scan notes every record into a fresh index, deleted ones
  // included.
  index.Start();
  bool whole = true;
  ForEachRecord(file, L, [&](const char* record, long n) {
    index.Note(record);
    if (record[L - 1] == kDeletedMark || pass(RecordView{n, std::string_view(record, L)}))
      return true;
    whole = false;
    return false;
  });
  // Finish runs only when the scan reached the end; a visitor that stopped early leaves later
  // records unnoted, so Finish is skipped.
  if (whole) index.Finish();
}

std::string RecordOwner(const RegisterDef& def, const RecordView& r) {
  if (def.ownerWidth <= 0) return "";
  return FoldKey(std::string(r.bytes.substr(static_cast<size_t>(def.ownerOffset),
                                            static_cast<size_t>(def.ownerWidth))));
}

std::string ReadRecordBytes(const RegisterDef& def, long n) {
  std::string bytes(static_cast<size_t>(def.recordLength), ' ');
  sys::File f = OpenForRead(def.file);
  // A negative n, a missing file, a failed seek or a short read all give "" rather than the
  // space-filled buffer.
  if (n < 0 || !f || !f.Seek(static_cast<int64_t>(n) * def.recordLength) ||
      f.Read(bytes.data(), bytes.size()) != bytes.size())
    return "";
  return bytes;
}

std::string RecordPrefix(const RegisterDef& def, long n, int count) {
  sys::File f = OpenForRead(def.file);
  std::string bytes(static_cast<size_t>(count), ' ');
  if (!f || n < 0 || !f.Seek(static_cast<int64_t>(n) * def.recordLength) ||
      f.Read(bytes.data(), bytes.size()) != bytes.size())
    return "";
  return FieldText(bytes.data(), bytes.size());
}

std::string NextOwnedNumber(const RegisterDef& def, const std::string& ownerKey, int field) {
  const OwnerFilter owned(def, ownerKey);
  long long last = 0;
  ForEachRecord(def, [&](const RecordView& r) {
    if (owned(r)) last = std::max(last, LeadingInteger(r.Field(def, field)));
    return true;
  });
  char text[24];
  // For example, a highest value of 41 gives "000042".
  std::snprintf(text, sizeof text, "%06lld", last + 1);
  return text;
}

}  // namespace tv
