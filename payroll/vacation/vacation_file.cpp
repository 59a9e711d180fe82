#include "payroll/vacation/vacation_file.h"

#include <cstdio>
#include <cstdlib>

#include "payroll/stored_entries.h"
#include "payroll/vacation/date_steps.h"
#include "platform/ui/message_box.h"
#include "store/data_folder.h"
#include "store/field_text.h"
#include "store/record_file.h"
#include "store/record_scan.h"

namespace tv {
namespace {

constexpr int kVacationKind = 62;
constexpr size_t kKeyWidth = 20;
constexpr size_t kBlockOffset = 230;
static_assert(kBlockOffset + kEntryBlockLength == kVacationRecordLength, "vacation record length");

std::string Field(const char* bytes, size_t offset, size_t width) {
  return FieldText(bytes + offset, width);
}

std::string DateText(const Date& d) { return d.Empty() ? "" : FormatDate(d); }

}  // namespace

int VacationRecord::Days() const {
  if (start.Empty() || end.Empty()) return 0;
  const long days = DaysBetween(start, end) + 1;
  return days > 0 ? static_cast<int>(days) : 0;
}

std::string VacationFileName(int year) { return YearFileName(kVacationKind, year); }

std::string VacationRecordBytes(const VacationRecord& v) {
  auto pad = [](const std::string& text, size_t width) {
    return PadField(CleanFieldText(text), width);
  };
  std::string bytes = pad(v.workerKey, kKeyWidth);
  bytes += pad(std::to_string(v.number), 10);
  bytes += pad(DateText(v.acquisitionStart), 10);
  bytes += pad(DateText(v.acquisitionEnd), 10);
  bytes += pad(std::to_string(v.absences), 3);
  bytes += pad(DateText(v.start), 10);
  bytes += pad(DateText(v.end), 10);
  bytes += pad(std::to_string(v.abonoDays), 2);
  bytes += pad(DateText(v.paymentDate), 10);
  bytes += std::string(145, ' ');
  EntryBlock block;
  block.baseAmount = v.baseSalary;
  block.entries = v.entries;
  bytes += WriteEntries(block);
  return bytes;
}

bool ParseVacationRecord(const char* bytes, VacationRecord& v) {
  if (bytes[kVacationRecordLength - 1] == kDeletedMark) return false;
  v = VacationRecord();
  v.workerKey = Field(bytes, 0, 10);
  if (v.workerKey.empty()) return false;
  v.number = std::atol(Field(bytes, 20, 10).c_str());
  v.acquisitionStart = ParseDate(Field(bytes, 30, 10));
  v.acquisitionEnd = ParseDate(Field(bytes, 40, 10));
  v.absences = std::atoi(Field(bytes, 50, 3).c_str());
  v.start = ParseDate(Field(bytes, 53, 10));
  v.end = ParseDate(Field(bytes, 63, 10));
  v.abonoDays = std::atoi(Field(bytes, 73, 2).c_str());
  v.paymentDate = ParseDate(Field(bytes, 75, 10));
  const EntryBlock block = ReadEntries(std::string(bytes, kVacationRecordLength), kBlockOffset);
  v.baseSalary = block.baseAmount;
  v.entries = block.entries;
  return true;
}

std::vector<StoredVacation> ReadVacationsOf(const std::vector<std::string>& workerKeys,
                                            int firstYear, int lastYear) {
  std::vector<std::string> keys;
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
      return true;
    });
  }
  return found;
}

std::vector<StoredVacation> ReadWorkerVacations(const std::string& workerKey, int firstYear,
                                                int lastYear) {
  return ReadVacationsOf({workerKey}, firstYear, lastYear);
}

bool WriteVacation(ui::Window* owner, StoredVacation& stored) {
  stored.year = stored.vacation.start.year;
  const std::string path = VacationFileName(stored.year);
  long n = stored.record;
  sys::File file = fopen3(path, kVacationRecordLength, n, n < 0 ? 1 : 0, 0);
  if (!file) return false;
  file.Write(VacationRecordBytes(stored.vacation));
  if (!file.Close()) {
    ui::MessageBox(owner, "Erro ao gravar o arquivo de férias " + path + ".", "Férias",
                   ui::kIconError);
    return false;
  }
  stored.record = n;
  return true;
}

}  // namespace tv
