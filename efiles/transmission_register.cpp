/*
 * Reads and writes the yearly transmission register, a file of fixed 500-byte records whose fields
 * are laid out by kTransmissionWidths. FieldWidths turns a field number into its offset and width.
 * NewTransmissionRecord builds a record from a run's line and a return, AppendTransmissions adds
 * records at the end, UpdateTransmission overwrites part of one record in place, and
 * ReadTransmissions loads every record. Failed writes show one error message and return false.
 */
#include "efiles/transmission_register.h"

#include <cstdio>

#include "platform/sys/file.h"
#include "platform/ui/message_box.h"
#include "store/data_folder.h"

namespace tv {

// The widths add up to 500: fields 0 to 24 take 250 characters, so field 25 starts at 250, and
// field 30 (40 wide) starts at 293.
const int kTransmissionWidths[kTransmissionFieldCount] = {
    3,  10, 3,  1, 10, 5,  5,  10, 60, 3,  20, 3,  7, 2, 10, 10, 10,  3, 2,
    10, 12, 10, 4, 1,  36, 10, 12, 10, 10, 1,  40, 1, 1, 1,  1,  162, 1};

namespace {

// The offset of field 25, where the return begins.
constexpr int kReturnStart = 250;

bool Refuse(ui::Window* owner) {
  ui::MessageBox(owner, "Erro ao gravar o relatório do eSocial.", "Save69", ui::kIconError);
  return false;
}

}  // namespace

std::string TransmissionRegisterFile(int year) { return YearFileName(69, year); }

std::string TransmissionField(const std::string& record, int field) {
  FieldWidths widths(kTransmissionWidths);
  const int64_t at = widths.OffsetOf(field);
  // A record too short to reach the field gives ""; a field of only spaces also ends empty, since
  // npos + 1 is 0.
  if (record.size() <= static_cast<size_t>(at)) return {};
  std::string v = record.substr(at, widths[field]);
  v.erase(v.find_last_not_of(' ') + 1);
  return v;
}

std::string NewTransmissionRecord(const std::string& runLine, const std::string& lotSequence,
                                  const std::string& date, const std::string& time,
                                  const std::string& code, const std::string& number) {
  // The run's line is cut or padded to exactly 250 characters, so the return always starts at
  // field 25.
  std::string record = runLine.substr(0, kReturnStart);
  record.resize(kReturnStart, ' ');
  const FieldWidths widths(kTransmissionWidths);
  std::string sequence = lotSequence.substr(0, widths[kTrLotSequence]);
  sequence.resize(widths[kTrLotSequence], ' ');
  // The lot sequence is cut or padded to field 4's width (offset 17, 10 wide) before it replaces
  // that field.
  record.replace(widths.OffsetOf(kTrLotSequence), sequence.size(), sequence);
  char tail[128];
  // 10 + 12 + 21 + 40 = 83 characters from offset 250 to 333: date in field 25, time in 26, the
  // code across fields 27 to 29 (10 + 10 + 1), and the number in field 30.
  std::snprintf(tail, sizeof tail, "%-10.10s%-12.12s%-21.21s%-40.40s", date.c_str(), time.c_str(),
                code.c_str(), number.c_str());
  record += tail;
  record.resize(kTransmissionRecordLength, ' ');
  return record;
}

bool AppendTransmissions(ui::Window* owner, int year, const std::vector<std::string>& records,
                         long& first) {
  // The register's folder must exist before the file is opened.
  if (!MakePeriodFolders()) return Refuse(owner);
  first = -1;
  sys::File f = fopen3(TransmissionRegisterFile(year), kTransmissionRecordLength, first, 1, 0);
  if (!f) return Refuse(owner);
  for (const std::string& r : records) f.Write(r);
  if (!f.Close()) return Refuse(owner);
  return true;
}

bool UpdateTransmission(ui::Window* owner, int year, long n, int firstField,
                        const std::string& fields) {
  const int64_t at = FieldWidths(kTransmissionWidths).OffsetOf(firstField);
  // Refuses a write that would reach the last byte, so it is never overwritten: field 30 gives 293
  // + 40 = 333, well inside.
  if (at + static_cast<int64_t>(fields.size()) >= kTransmissionRecordLength) return Refuse(owner);
  sys::File f = OpenForUpdate(TransmissionRegisterFile(year));
  // Records are numbered from 0, so record n starts at n × 500.
  if (!f || !f.Seek(static_cast<int64_t>(n) * kTransmissionRecordLength + at)) return Refuse(owner);
  f.Write(fields);
  if (!f.Close()) return Refuse(owner);
  return true;
}

std::vector<std::string> ReadTransmissions(int year) {
  std::vector<std::string> records;
  sys::File f = OpenForRead(TransmissionRegisterFile(year));
  if (!f) return records;
  std::string record(kTransmissionRecordLength, ' ');
  while (f.Read(record.data(), record.size()) == record.size()) records.push_back(record);
  return records;
}

}  // namespace tv
