#include "shell/employer_lookup.h"

#include "platform/ui/list_lines.h"
#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "store/record_data.h"
#include "store/record_file.h"
#include "store/record_scan.h"
#include "store/record_search.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr const char* kEmployerFile = "F00R0.DAT";
constexpr int kEmployerLength = 1000;
constexpr int kCodeWidth = 11, kKeyWidth = 10;
constexpr int kNameOffset = kCodeWidth, kNameWidth = 40;

// The leading fields of the employer record: code (11) and name (40).
constexpr int kLeadingWidths[] = {kCodeWidth, kNameWidth};
enum { kCodeField, kNameField };

std::string ReadEmployerField(long record, int field) {
  std::string text;
  ReadField(nullptr, nullptr, record, text, field, 0, kEmployerFile, kEmployerLength, kLeadingWidths);
  return text;
}

}  // namespace

long FindEmployer(const std::string& code) {
  long n = -1;
  if (code.empty() || !FindByKey(kEmployerFile, kEmployerLength, n, code, 0, kKeyWidth)) return -1;
  return n;
}

std::string EmployerCode(long record) {
  return ui::Utf8Prefix(ReadEmployerField(record, kCodeField), kKeyWidth);
}

std::string EmployerName(long record) { return ReadEmployerField(record, kNameField); }

std::vector<std::string> EmployerListLines(const Session&, const std::string& reference) {
  const std::string key = Trim(reference);
  std::vector<std::string> lines;
  sys::File f = OpenForRead(kEmployerFile);
  if (f) lines.reserve(static_cast<size_t>(f.Size() / kEmployerLength));
  ForEachRecord(f, kEmployerLength, [&](const char* record, long n) {
    if (record[kEmployerLength - 1] == kDeletedMark) return true;
    if (key.empty() || ContainsKey(FieldText(record, kCodeWidth), key) ||
        ContainsKey(FieldText(record + kNameOffset, kNameWidth), key))
      lines.push_back(RecordListLine(record, kCodeWidth, record + kNameOffset, kNameWidth, n));
    return true;
  });
  return lines;
}

}  // namespace tv
