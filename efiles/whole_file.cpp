/*
 * Stores files in full or not at all, and reads fields from fixed-width register records.
 * WriteWholeFile writes to a ".part" file, checks it by reading it back and renames it only when
 * the bytes match. RecordField cuts one field out of a record's bytes using the register's
 * offsets. EmployerOfWorker uses it to find the employer record whose key matches the worker's
 * employer field.
 */
#include "efiles/whole_file.h"

#include <cstdio>

#include "platform/sys/file.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "store/field_text.h"
#include "text/text_helpers.h"

namespace tv {

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  const std::string part = path + ".part";
  sys::File out = sys::File::OpenTruncate(part);
  if (out.IsOpen()) out.Write(bytes);
  bool whole = out.IsOpen() && out.Sync();
  // Close runs even when the write or sync failed, and its own failure also makes the result
  // false.
  whole = out.Close() && whole;
  // The buffer is one byte longer than expected, so a file holding extra bytes reads more than
  // bytes.size() and fails the comparison.
  std::string back(bytes.size() + 1, ' ');
  sys::File in = sys::File::OpenForRead(part);
  whole = whole && in && in.Read(back.data(), back.size()) == bytes.size() &&
          back.compare(0, bytes.size(), bytes) == 0;
  in.Close();
  if (whole && std::rename(part.c_str(), path.c_str()) == 0) return true;
  // Reached on any failure, including a failed rename, so the ".part" file does not remain.
  std::remove(part.c_str());
  return false;
}

std::string RecordField(const RegisterDef& def, const std::string& record, int field) {
  // An out-of-range field or a record shorter than the register's length gives "" instead of
  // reading past the bytes.
  if (field < 0 || field >= def.FieldCount() ||
      record.size() < static_cast<size_t>(def.recordLength))
    return "";
  return CleanFieldText(
      FieldText(record.data() + def.OffsetOf(field), static_cast<size_t>(def.WidthOf(field))));
}

std::string EmployerOfWorker(const std::string& worker) {
  const std::string key = RecordField(WorkerRegister(), worker, kWorkerEmployer);
  std::string bytes;
  if (key.empty()) return bytes;
  ForEachRecord(EmployerRegister(), [&](const RecordView& r) {
    // Compares the first kEmployerKeyWidth characters of the code, right-trimmed. The first
    // matching employer stops the scan.
    if (TrimRight(r.Field(EmployerRegister(), kEmployerCode).substr(0, kEmployerKeyWidth)) != key)
      return true;
    bytes = std::string(r.bytes);
    return false;
  });
  return bytes;
}

std::string LettersAndDigits(const std::string& text) {
  std::string out;
  for (char c : text)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
  return out;
}

}  // namespace tv
