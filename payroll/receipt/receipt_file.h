#pragma once
// The receipt file of a competence, "R61/YYYYMM.DAT" (month 13 included),
// shared by every employer: 701-byte records of 16 fields.
//
//   0  10   worker code, left-justified       } the key: the first
//   1   2   type text: "" final, "02", "03"   } 12 characters
//   2-3 8   blank
//   4  10   payment date, DD/MM/YYYY or blank
//   5-11 51 blank
//   12 18   base salary of the receipt, two decimals
//   13  1   blank
//   14 600  the 24 stored entries
//   15  1   terminator (a "+" marks a deleted record)
//
// Written as printf "%-10s%-10s%-61s" (code, type text, payment date), then
// the entry block of payroll/stored_entries.h (19-character base salary, 600
// characters of entries, the terminator). Saving replaces the live record of
// the same key or appends one, in one write.
#include <map>
#include <string>
#include <vector>

#include "payroll/receipt/receipt_history.h"
#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

constexpr int kReceiptRecordLength = 701;
constexpr size_t kReceiptKeyLength = 12;
constexpr size_t kReceiptWorkerKeyLength = 10;

// "R61/YYYYMM.DAT" of the competence.
std::string ReceiptFileName(const Date& competence);

// The stored type text of a receipt type, and back ("" and anything unknown
// give the final receipt).
std::string ReceiptTypeText(int type);
int ReceiptTypeFromText(const std::string& text);

// The 701 characters of a receipt, as text; the file holds one byte for
// each (store/record_write.h).
std::string ReceiptRecord(const StoredReceipt& receipt);
// The receipt of a record's 701 bytes; false for a deleted or blank record.
bool ParseReceiptRecord(const char* bytes, StoredReceipt& receipt);

// The bytes the file holds for a receipt, "" for none: what a save compares
// with the file to tell whether another workstation saved the receipt since
// it was opened.
std::string ReceiptSnapshot(const StoredReceipt* receipt);

// What became of a save.
enum class ReceiptWrite {
  kWritten,
  kChangedElsewhere,  // the file no longer holds the receipt as it was opened
  kFailed,            // the user has been told why
};

// "Este recibo foi alterado em outra estação.\n\nAbra-o novamente e repita a
// operação."
extern const char kReceiptChangedText[];

// The competences whose receipts feed one competence's calculation: months
// 1 to 13 of its year and 1 to 12 of the year before.
std::vector<Date> HistoryCompetences(const Date& competence);

// Each of the competences not loaded yet: its file read once, in blocks of
// records, every live receipt filed in the history (a missing file holds
// none). False after a message when a file is not a whole number of records
// (the history keeps what was loaded before it).
bool LoadReceiptHistory(ui::Window* owner, ReceiptHistory& history,
                        const std::vector<Date>& competences);

// The live receipt of the worker and type in the competence. Sets `found`;
// false after a message when the file cannot be read or is not a whole
// number of records.
bool ReadReceipt(ui::Window* owner, const Date& competence, const std::string& workerKey, int type,
                 StoredReceipt& receipt, bool& found);

// Writes the receipt over the live record of the same key, or appends it,
// in one write. A file that is not a whole number of records is left
// untouched: false after a message, as for a file that cannot be written.
bool WriteReceipt(ui::Window* owner, const Date& competence, const StoredReceipt& receipt);

// WriteReceipt that first checks, inside the file's writer gate, that the
// file still holds `snapshot` (ReceiptSnapshot of the receipt as it was
// opened) for the key; when another workstation saved or removed it since,
// nothing is written.
ReceiptWrite WriteReceipt(ui::Window* owner, const Date& competence, const StoredReceipt& receipt,
                          const std::string& snapshot);

// WriteReceipt for many receipts of one competence: the keys of the file are
// read once and then only the records added since (by this writer or
// another workstation), instead of the whole file for every receipt. A
// record found elsewhere than the index says (the file was compacted) makes
// it read the file again. A new key is looked for once more while the append
// holds the writer gate, so two workstations never both add it.
class ReceiptFileWriter {
 public:
  explicit ReceiptFileWriter(const Date& competence);
  // With a snapshot, as the WriteReceipt that takes one; without, over
  // whatever the file holds.
  ReceiptWrite Write(ui::Window* owner, const StoredReceipt& receipt,
                     const std::string* snapshot = nullptr);

 private:
  // Files the live records from record `scanned_` on; false when the file
  // is damaged.
  bool ReadNewRecords(ui::Window* owner);
  // True when record n is the live record of the key.
  bool HoldsKey(long n, const std::string& key);
  // The record of the key, looked up again when the index is out of date;
  // -1 when there is none. False when the file is damaged.
  bool Locate(ui::Window* owner, const std::string& key, long& n);

  std::string path_;
  std::map<std::string, long> index_;  // the first live record of each key
  long scanned_ = 0;                   // records filed so far
};

}  // namespace tv
