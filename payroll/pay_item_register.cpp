#include "payroll/pay_item_register.h"

#include <algorithm>

#include "store/field_text.h"
#include "store/record_data.h"
#include "store/record_file.h"
#include "text/numbers.h"

namespace tv {

const int kPayItemWidths[kPayItemFieldCount] = {4, 40, 1, 1, 3, 1, 1,  2,  18, 2,  2, 2,  2, 1,
                                                1, 1,  1, 6, 3, 4, 10, 10, 14, 80, 1, 88, 1};

int PayItemRecord::Code() const { return static_cast<int>(LeadingInteger(fields[kFieldCode])); }

PayItemRecord SplitPayItemRecord(const std::string& bytes, long number) {
  PayItemRecord r;
  r.number = number;
  size_t at = 0;
  for (int i = 0; i < kPayItemFieldCount && at < bytes.size(); ++i) {
    const size_t width = std::min(static_cast<size_t>(kPayItemWidths[i]), bytes.size() - at);
    r.fields[static_cast<size_t>(i)] = FieldText(bytes.data() + at, width);
    at += width;
  }
  return r;
}

std::vector<PayItemRecord> ReadPayItemRegister() {
  std::vector<PayItemRecord> records;
  sys::File file = OpenForRead(kPayItemFile);
  if (!file) return records;
  std::string bytes(static_cast<size_t>(kPayItemRecordLength), ' ');
  for (long n = 0; file.Read(bytes.data(), bytes.size()) == bytes.size(); ++n) {
    if (bytes.back() != kDeletedMark) records.push_back(SplitPayItemRecord(bytes, n));
  }
  return records;
}

bool ReadPayItemField(ui::Window* owner, long n, std::string& text, int field, int controlId) {
  return ReadField(owner, nullptr, n, text, field, controlId, kPayItemFile, kPayItemRecordLength,
                   FieldWidths(kPayItemWidths));
}

}  // namespace tv
