/*
 * Reads single fields from fixed-width register records and finds the employer record of a worker
 * record by scanning the employer register.
 */
#include "efiles/source_records.h"

#include <cstdio>

#include "platform/sys/file.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "store/field_text.h"
#include "text/text_helpers.h"

namespace tv {

// A field outside the definition, or a record shorter than its length, gives "" rather than
// reading past the bytes.
std::string RecordField(const RegisterDef& def, const std::string& record, int field) {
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
  // The employer code is trimmed and cut to the key width before comparing. The first match is
  // copied and the scan stops there by returning false.
  ForEachRecord(EmployerRegister(), [&](const RecordView& r) {
    if (TrimRight(r.Field(EmployerRegister(), kEmployerCode).substr(0, kEmployerKeyWidth)) != key)
      return true;
    bytes = std::string(r.bytes);
    return false;
  });
  return bytes;
}

// Only ASCII letters and digits are kept, so punctuation, spaces and accented bytes are dropped.
std::string LettersAndDigits(const std::string& text) {
  std::string out;
  for (char c : text)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
  return out;
}

}  // namespace tv
