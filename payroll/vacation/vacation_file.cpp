/*
 * Reads and writes the yearly vacation files. A VacationRecord is written as fixed-width text
 * fields followed by the stored entry block at offset 230, and parsed back from the same offsets.
 * ReadVacationsOf scans each year's file for records whose first 10 bytes match one of the given
 * worker keys. WriteVacation picks the file from the concession's start year. It writes at once
 * when there is no copy of the record as it was opened; otherwise it first compares that copy with
 * the file's current record inside the writer gate.
 */
#include "payroll/vacation/vacation_file.h"

#include <cstdio>
#include <cstdlib>

#include "payroll/stored_entries.h"
#include "payroll/vacation/date_steps.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/data_folder.h"
#include "store/field_text.h"
#include "store/record_file.h"
#include "store/record_scan.h"
#include "store/record_write.h"

namespace tv {
namespace {

constexpr int kVacationKind = 62;
// The key takes 20 characters, covering the worker code and the three blank fields after it,
// though only the first 10 are parsed or matched.
constexpr size_t kKeyWidth = 20;
constexpr size_t kBlockOffset = 230;
constexpr char kCaption[] = "Férias";
constexpr char kVacationChangedText[] =
    "Estas férias foram alteradas em outra estação.\n\nAbra-as novamente e repita a operação.";
// Ties the layout together: the entry block must run from offset 230 exactly to the end of the
// 850-byte record.
static_assert(kBlockOffset + kEntryBlockLength == kVacationRecordLength, "vacation record length");

std::string Field(const char* bytes, size_t offset, size_t width) {
  return FieldText(bytes + offset, width);
}

// An empty date is stored as blank text instead of being formatted.
std::string DateText(const Date& d) { return d.Empty() ? "" : FormatDate(d); }

}  // namespace

int VacationRecord::Days() const {
  // A concession missing either end counts no days.
  if (start.Empty() || end.Empty()) return 0;
  // The +1 counts both the start and the end day. An end before the start gives a non-positive
  // count, returned as 0.
  const long days = DaysBetween(start, end) + 1;
  return days > 0 ? static_cast<int>(days) : 0;
}

std::string VacationFileName(int year) { return YearFileName(kVacationKind, year); }

std::string VacationRecordBytes(const VacationRecord& v) {
  std::string text = ui::LeftIn(v.workerKey, kKeyWidth);
  ui::AppendLeftIn(text, std::to_string(v.number), 10);
  ui::AppendLeftIn(text, DateText(v.acquisitionStart), 10);
  ui::AppendLeftIn(text, DateText(v.acquisitionEnd), 10);
  ui::AppendLeftIn(text, std::to_string(v.absences), 3);
  ui::AppendLeftIn(text, DateText(v.start), 10);
  ui::AppendLeftIn(text, DateText(v.end), 10);
  ui::AppendLeftIn(text, std::to_string(v.abonoDays), 2);
  ui::AppendLeftIn(text, DateText(v.paymentDate), 10);
  // The fields before this add up to 20+10+10+10+3+10+10+2+10 = 85 characters; 145 blanks bring
  // the text to 230, where the entry block must begin.
  text += std::string(145, ' ');
  EntryBlock block;
  block.baseAmount = v.baseSalary;
  block.entries = v.entries;
  return text + WriteEntries(block);
}

bool ParseVacationRecord(const char* bytes, VacationRecord& v) {
  // The last byte of the record is the deletion mark, checked before anything is parsed.
  if (bytes[kVacationRecordLength - 1] == kDeletedMark) return false;
  // Resets the output so nothing from an earlier parse stays in fields this record leaves blank.
  v = VacationRecord();
  v.workerKey = Field(bytes, 0, 10);
  // A record with a blank worker key is treated as blank and rejected.
  if (v.workerKey.empty()) return false;
  v.number = std::atol(Field(bytes, 20, 10).c_str());
  v.acquisitionStart = ParseDate(Field(bytes, 30, 10));
  v.acquisitionEnd = ParseDate(Field(bytes, 40, 10));
  v.absences = std::atoi(Field(bytes, 50, 3).c_str());
  v.start = ParseDate(Field(bytes, 53, 10));
  v.end = ParseDate(Field(bytes, 63, 10));
  v.abonoDays = std::atoi(Field(bytes, 73, 2).c_str());
  v.paymentDate = ParseDate(Field(bytes, 75, 10));
  // The block is converted from Latin-1 to UTF-8 text before ReadEntries parses it from its own
  // offset 0.
  const EntryBlock block =
      ReadEntries(ui::Latin1ToUtf8(bytes + kBlockOffset, kEntryBlockLength), 0);
  v.baseSalary = block.baseAmount;
  v.entries = block.entries;
  return true;
}

std::vector<StoredVacation> ReadVacationsOf(const std::vector<std::string>& workerKeys,
                                            int firstYear, int lastYear) {
  std::vector<std::string> keys;
  // Keys are cleaned and padded to 10 so they can be compared byte for byte with the first 10
  // bytes of a raw record.
  for (const std::string& k : workerKeys) keys.push_back(PadField(CleanFieldText(k), 10));
  std::vector<StoredVacation> found;
  for (int year = firstYear; year <= lastYear; ++year) {
    sys::File file = OpenForRead(VacationFileName(year));
    ForEachRecord(file, kVacationRecordLength, [&](const char* bytes, long n) {
      bool wanted = false;
      for (const std::string& k : keys) wanted = wanted || k.compare(0, 10, bytes, 10) == 0;
      StoredVacation s;
      if (wanted && ParseVacationRecord(bytes, s.vacation)) {
        s.year = year;
        s.record = n;
        found.push_back(std::move(s));
      }
      // Returning true keeps the scan going through the whole file.
      return true;
    });
  }
  return found;
}

std::vector<StoredVacation> ReadWorkerVacations(const std::string& workerKey, int firstYear,
                                                int lastYear) {
  return ReadVacationsOf({workerKey}, firstYear, lastYear);
}

bool WriteVacation(ui::Window* owner, StoredVacation& stored, const VacationRecord* opened) {
  // The file is chosen by the concession's start year, and stored.year is updated to match.
  stored.year = stored.vacation.start.year;
  const std::string path = VacationFileName(stored.year);
  const std::string failText = "Erro ao gravar o arquivo de férias " + path + ".";
  const std::string text = VacationRecordBytes(stored.vacation);
  long n = stored.record;
  // A negative record means append (the 1 passed to WriteRecord); with no opened copy an existing
  // record is overwritten without any check.
  if (n < 0 || !opened) {
    if (!WriteRecord(owner, path, kVacationRecordLength, n, n < 0 ? 1 : 0, 0, text, kCaption,
                     failText))
      return false;
    // WriteRecord leaves in n the record it wrote, which becomes the stored position.
    stored.record = n;
    return true;
  }
  std::string current;
  // Opening inside the gate means the comparison below and the rewrite see the same file state.
  sys::File file = OpenRecordInGate(path, kVacationRecordLength, n, current);
  if (!file) return false;
  VacationRecord now;
  // Both sides are re-serialized and cleaned before comparing, so only a change in field values
  // counts. A record deleted or blanked meanwhile also fails the check.
  if (!ParseVacationRecord(current.data(), now) ||
      CleanFieldText(VacationRecordBytes(now)) != CleanFieldText(VacationRecordBytes(*opened))) {
    ui::MessageBox(owner, kVacationChangedText, kCaption, ui::kIconError);
    return false;
  }
  return RewriteInGate(owner, file, kVacationRecordLength, n, text, kCaption, failText);
}

}  // namespace tv
