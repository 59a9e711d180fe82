/*
 * Reads and writes the fixed-length receipt records of a competence's file. RecordKey,
 * ReceiptRecord and ParseReceiptRecord map a StoredReceipt to and from its 701 bytes, and
 * WholeRecords checks every scan against a file whose size is not a whole number of records.
 * LoadReceiptHistory and ReadReceipt scan the file. Every save goes through a ReceiptFileWriter,
 * whose index_ and scanned_ keep the key of each live record so that later saves read only the
 * records added since. Write finds the key, then checks it again inside the file's writer gate
 * before it rewrites that record or appends a new one.
 */
#include "payroll/receipt/receipt_file.h"

#include <cstring>

#include "payroll/receipt_type_rules.h"
#include "payroll/stored_entries.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/data_folder.h"
#include "store/field_text.h"
#include "store/record_file.h"
#include "store/record_scan.h"
#include "store/record_write.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// Two characters of type text, then eight blanks.
constexpr size_t kTypeFieldWidth = 10;   // type text, blank, blank
// Ten characters of date, then 51 blanks.
constexpr size_t kDateFieldWidth = 61;   // payment date and the blank fields 5 to 11
constexpr size_t kTypeTextLength = 2;
constexpr size_t kDateLength = 10;
// 10 + 10 + 61 = 81, where the entry block starts.
constexpr size_t kBlockOffset = kReceiptWorkerKeyLength + kTypeFieldWidth + kDateFieldWidth;
// With 701-byte records this holds only when the entry block is 620 bytes, so the header's layout
// and the stored entries' block agree.
static_assert(kBlockOffset + kEntryBlockLength == kReceiptRecordLength, "receipt record length");

const char kCaption[] = "Recibo";

// The first 12 bytes of the record of a worker and type.
std::string RecordKey(const std::string& workerKey, int type) {
  // Ten characters of worker code and two of type text, 12 in all, matching kReceiptKeyLength. A
  // final receipt's type text is "", so its key ends in two blanks.
  return PadField(CleanFieldText(workerKey), kReceiptWorkerKeyLength) +
         PadField(ReceiptTypeText(type), kTypeTextLength);
}

// True when the file is missing or a whole number of records; otherwise
// says so, naming the file.
bool WholeRecords(ui::Window* owner, const std::string& path) {
  // The size is measured on the path with its case resolved, while the message still names the
  // path as given.
  const std::string real = sys::ResolveCase(path);
  int64_t size = sys::FileSize(real);
  if (size > 0 && size % kReceiptRecordLength != 0) {
    // Another workstation's append may be under way: its record is whole
    // once it leaves the file's writer gate.
    FileBusy(real, 2);
    // The size is measured again after the wait. Only this second size decides whether the file
    // counts as damaged.
    size = sys::FileSize(real);
  }
  // A negative size passes, as for a missing file, and so does an empty file.
  if (size < 0 || size % kReceiptRecordLength == 0) return true;
  ui::MessageBox(owner,
                 "O arquivo de recibos " + path + " está danificado: seu tamanho (" +
                     std::to_string(size) + " bytes) não é um múltiplo de " +
                     std::to_string(kReceiptRecordLength) + " bytes.",
                 kCaption, ui::kIconError);
  return false;
}

// The terminator, the last of the 701 bytes, marks a deleted record.
bool LiveRecord(const char* bytes) { return bytes[kReceiptRecordLength - 1] != kDeletedMark; }

// The live record of the key and its number; -1 when none. False when the
// file is damaged.
bool FindReceiptRecord(ui::Window* owner, const std::string& path, const std::string& key,
                       long& n, std::string& bytes) {
  // Stays -1 when no live record has the key, and also when the file is damaged.
  n = -1;
  if (!WholeRecords(owner, path)) return false;
  sys::File file = OpenForRead(path);
  // Returning false from the callback stops the scan, so the first live record of the key is the
  // one returned.
  ForEachRecord(file, kReceiptRecordLength, [&](const char* record, long i) {
    if (!LiveRecord(record) || std::memcmp(record, key.data(), kReceiptKeyLength) != 0)
      return true;
    n = i;
    bytes.assign(record, kReceiptRecordLength);
    return false;
  });
  return true;
}

// Files every live receipt of one competence's file in the history.
bool LoadMonth(ui::Window* owner, ReceiptHistory& history, const Date& competence) {
  const std::string path = ReceiptFileName(competence);
  if (!WholeRecords(owner, path)) return false;
  sys::File file = OpenForRead(path);
  // The record number is not needed here. Put replaces, so a later live record of the same worker
  // and type takes the place of an earlier one.
  ForEachRecord(file, kReceiptRecordLength, [&](const char* record, long) {
    StoredReceipt r;
    if (ParseReceiptRecord(record, r)) history.Put(competence, std::move(r));
    return true;
  });
  // Marked even when the file is missing or holds no receipts, so LoadReceiptHistory does not read
  // it again.
  history.MarkLoaded(competence);
  return true;
}

}  // namespace

std::string ReceiptFileName(const Date& competence) {
  return MonthFileName(competence.year, competence.month);
}

std::string ReceiptTypeText(int type) {
  switch (type) {
    case kSalaryAdvanceReceipt: return "02";
    case kThirteenthAdvanceReceipt: return "03";
    // The final receipt and any unknown type both give "", which reads back as the final receipt.
    default: return "";
  }
}

int ReceiptTypeFromText(const std::string& text) {
  if (text == "02") return kSalaryAdvanceReceipt;
  if (text == "03") return kThirteenthAdvanceReceipt;
  // Blank text, and any text other than "02" and "03", gives the final receipt.
  return kFinalReceipt;
}

std::string ReceiptRecord(const StoredReceipt& r) {
  // 10 + 10 + 61 = 81 left-justified characters come before the entry block that WriteEntries
  // appends.
  std::string record = ui::LeftIn(r.workerKey, kReceiptWorkerKeyLength);
  record += ui::LeftIn(ReceiptTypeText(r.type), kTypeFieldWidth);
  record += ui::LeftIn(FormatDate(r.paymentDate), kDateFieldWidth);
  record += WriteEntries(EntryBlock{r.baseSalary, r.entries});
  return record;
}

bool ParseReceiptRecord(const char* bytes, StoredReceipt& r) {
  if (!LiveRecord(bytes)) return false;
  r.workerKey = FieldText(bytes, kReceiptWorkerKeyLength);
  if (r.workerKey.empty()) return false;
  // Only the first two characters of the ten-character type field are read.
  r.type = ReceiptTypeFromText(Trim(std::string(bytes + kReceiptWorkerKeyLength, kTypeTextLength)));
  // The date field starts at byte 20 (10 + 10). Only its first ten characters are read.
  const std::string date(bytes + kReceiptWorkerKeyLength + kTypeFieldWidth, kDateLength);
  r.paymentDate = Trim(date).empty() ? Date{} : ParseDate(date);
  // The block is converted from Latin-1 to UTF-8 before ReadEntries parses it.
  EntryBlock block = ReadEntries(ui::Latin1ToUtf8(bytes + kBlockOffset, kEntryBlockLength), 0);
  r.baseSalary = block.baseAmount;
  r.entries = std::move(block.entries);
  return true;
}

std::string ReceiptSnapshot(const StoredReceipt* receipt) {
  // Null gives "", the snapshot of a receipt the file does not hold. A non-null receipt gives the
  // cleaned text of its record.
  return receipt ? CleanFieldText(ReceiptRecord(*receipt)) : "";
}

const char kReceiptChangedText[] =
    "Este recibo foi alterado em outra estação.\n\nAbra-o novamente e repita a operação.";

std::vector<Date> HistoryCompetences(const Date& competence) {
  std::vector<Date> months;
  // Month 13 is taken only for the competence's own year: 13 dates, then 12 for the year before,
  // 25 in all.
  for (int month = 1; month <= 13; ++month) months.push_back({1, month, competence.year});
  for (int month = 1; month <= 12; ++month) months.push_back({1, month, competence.year - 1});
  return months;
}

bool LoadReceiptHistory(ui::Window* owner, ReceiptHistory& history,
                        const std::vector<Date>& competences) {
  // Months already loaded are skipped. The first damaged file stops the loop, and the months
  // loaded before it stay in the history.
  for (const Date& c : competences)
    if (!history.Loaded(c) && !LoadMonth(owner, history, c)) return false;
  return true;
}

bool ReadReceipt(ui::Window* owner, const Date& competence, const std::string& workerKey, int type,
                 StoredReceipt& receipt, bool& found) {
  found = false;
  long n = -1;
  std::string bytes;
  if (!FindReceiptRecord(owner, ReceiptFileName(competence), RecordKey(workerKey, type), n, bytes))
    return false;
  // Found stays false when no live record has the key, and also when the record's worker field is
  // blank. The call still returns true.
  found = n >= 0 && ParseReceiptRecord(bytes.data(), receipt);
  return true;
}

bool WriteReceipt(ui::Window* owner, const Date& competence, const StoredReceipt& receipt) {
  // Without a snapshot the result is false both after a failure and when two attempts leave the
  // receipt changed elsewhere.
  return ReceiptFileWriter(competence).Write(owner, receipt) == ReceiptWrite::kWritten;
}

ReceiptWrite WriteReceipt(ui::Window* owner, const Date& competence, const StoredReceipt& receipt,
                          const std::string& snapshot) {
  // Each call builds a new writer, so its index starts empty and the whole file is scanned once.
  return ReceiptFileWriter(competence).Write(owner, receipt, &snapshot);
}

ReceiptFileWriter::ReceiptFileWriter(const Date& competence)
    : path_(ReceiptFileName(competence)) {}

bool ReceiptFileWriter::ReadNewRecords(ui::Window* owner) {
  if (!WholeRecords(owner, path_)) return false;
  const int64_t size = sys::FileSize(sys::ResolveCase(path_));
  // A negative size, as for a missing file, counts as zero records.
  const long records = size < 0 ? 0 : static_cast<long>(size / kReceiptRecordLength);
  // Fewer records than were filed means the file was rewritten shorter, so every index entry may
  // point to the wrong record.
  if (records < scanned_) {  // compacted meanwhile: start again
    index_.clear();
    scanned_ = 0;
  }
  if (records == scanned_) return true;
  sys::File file = OpenForRead(path_);
  // A failed seek leaves scanned_ unchanged, so the next call tries these records again.
  if (!file.Seek(static_cast<int64_t>(scanned_) * kReceiptRecordLength)) return true;
  ForEachRecord(file, kReceiptRecordLength, [&](const char* record, long i) {
    // The callback's i counts from the seek position, so scanned_ + i is the record number in the
    // file. emplace keeps the first record of a key.
    if (LiveRecord(record)) index_.emplace(std::string(record, kReceiptKeyLength), scanned_ + i);
    // Records appended after the size was measured are left for the next call. Example: with
    // scanned_ 5 and 8 records, it seeks to 5 × 701 = 3505, files records 5, 6 and 7, and stops
    // after the third.
    return scanned_ + i + 1 < records;
  });
  scanned_ = records;
  return true;
}

bool ReceiptFileWriter::HoldsKey(long n, const std::string& key) {
  std::string record(kReceiptRecordLength, ' ');
  sys::File file = OpenForRead(path_);
  // Any failure to open, seek or read the whole record counts as the key not being there.
  return file && file.Seek(static_cast<int64_t>(n) * kReceiptRecordLength) &&
         file.Read(record.data(), record.size()) == record.size() && LiveRecord(record.data()) &&
         record.compare(0, kReceiptKeyLength, key) == 0;
}

bool ReceiptFileWriter::Locate(ui::Window* owner, const std::string& key, long& n) {
  if (!ReadNewRecords(owner)) return false;
  auto it = index_.find(key);
  // Only a hit is checked against the file. A key the index lacks is taken as absent and gives -1.
  if (it != index_.end() && !HoldsKey(it->second, key)) {
    // The index is rebuilt from record 0 once. After that, a missing key also gives -1.
    index_.clear();
    scanned_ = 0;
    if (!ReadNewRecords(owner)) return false;
    it = index_.find(key);
  }
  n = it == index_.end() ? -1 : it->second;
  return true;
}

ReceiptWrite ReceiptFileWriter::Write(ui::Window* owner, const StoredReceipt& receipt,
                                      const std::string* snapshot) {
  const std::string key = RecordKey(receipt.workerKey, receipt.type);
  const std::string text = ReceiptRecord(receipt);
  const std::string failText = "Erro ao gravar o arquivo de recibos " + path_ + ".";
  std::string bytes;
  // The text is turned into the exact record bytes before anything is opened. A text that cannot
  // be stored fails the save with nothing written.
  if (!RecordBytes(owner, text, kReceiptRecordLength, kCaption, bytes)) return ReceiptWrite::kFailed;
  // A record that moves between the look-up and the gate (a compaction) is
  // looked up once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    long n = -1;
    if (!Locate(owner, key, n)) return ReceiptWrite::kFailed;
    if (n >= 0) {
      std::string current;
      // The record is read again inside the gate, since another workstation may have changed it
      // after Locate read the file.
      sys::File file = OpenRecordInGate(path_, kReceiptRecordLength, n, current);
      if (!file) return ReceiptWrite::kFailed;
      // The record at n was deleted or now holds another key. The gate is left, the index is
      // rebuilt and the next attempt looks the key up again.
      if (!LiveRecord(current.data()) || current.compare(0, kReceiptKeyLength, key) != 0) {
        file.Close();
        index_.clear();
        scanned_ = 0;
        continue;
      }
      StoredReceipt stored;
      // A record that no longer parses compares as the snapshot "" of no receipt.
      if (snapshot && ReceiptSnapshot(ParseReceiptRecord(current.data(), stored) ? &stored : nullptr) !=
                          *snapshot)
        return ReceiptWrite::kChangedElsewhere;
      return RewriteInGate(owner, file, kReceiptRecordLength, n, text, kCaption, failText)
                 ? ReceiptWrite::kWritten
                 : ReceiptWrite::kFailed;
    }
    // The receipt was opened from the file and is gone from it.
    if (snapshot && !snapshot->empty()) return ReceiptWrite::kChangedElsewhere;
    // After this call, n is taken as the number of the record the append fills: it is filed in the
    // index and compared with scanned_.
    sys::File file = fopen3(path_, kReceiptRecordLength, n, 1, 0);
    if (!file) return ReceiptWrite::kFailed;
    // An append holds the file's writer gate: the records another
    // workstation added since the index was read are read now, so a receipt
    // it added meanwhile is not stored twice.
    if (!ReadNewRecords(owner)) return ReceiptWrite::kFailed;
    if (index_.count(key)) {
      file.Close();
      // With a snapshot (here always "") another workstation's receipt is not overwritten. Without
      // one, the next attempt finds that record and rewrites it.
      if (snapshot) return ReceiptWrite::kChangedElsewhere;
      continue;
    }
    file.Write(bytes);
    if (!file.Close()) {
      ui::MessageBox(owner, failText, kCaption, ui::kIconError);
      return ReceiptWrite::kFailed;
    }
    // The key was not in the index, so emplace files it.
    index_.emplace(key, n);
    // The gate kept other appends out since the records were read: the new
    // one is the next record, filed without reading the file again.
    if (n == scanned_) ++scanned_;
    return ReceiptWrite::kWritten;
  }
  return ReceiptWrite::kChangedElsewhere;
}

}  // namespace tv
