#pragma once
// Small pay item registers written into a test's folder, and the shipped
// files copied there.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "payroll/pay_item_register.h"
#include "platform/sys/folder.h"
#include "platform/ui/utf8.h"

namespace tv::test {

struct TestItem {
  std::string code = "", description = "";
  std::string kind = "1", unit = "0", base = "80", multiplier = "", fgts = "00", cp = "00",
              irrf = "9", dsr = "0", variable = "0", termination = "", numericCode = "N",
              nature = "1000", revision = "";
  bool deleted = false;
};

// One 300-byte record, Latin-1, fields padded to their widths.
inline std::string RecordBytes(const TestItem& item) {
  std::vector<std::string> fields(kPayItemFieldCount);
  fields[kFieldCode] = item.code;
  fields[kFieldDescription] = item.description;
  fields[kFieldKind] = item.kind;
  fields[kFieldUnit] = item.unit;
  fields[kFieldBase] = item.base;
  fields[kFieldMultiplier] = item.multiplier;
  fields[kFieldFgts] = item.fgts;
  fields[kFieldInss] = item.cp;
  fields[kFieldIrrf] = item.irrf;
  fields[kFieldDsr] = item.dsr;
  fields[kFieldVariable] = item.variable;
  fields[kFieldTermination] = item.termination;
  fields[kFieldNumericCode] = item.numericCode;
  fields[kFieldNature] = item.nature;
  fields[kFieldRevision] = item.revision;
  fields[kFieldDeletionMark] = item.deleted ? "+" : "";
  std::string bytes;
  for (int i = 0; i < kPayItemFieldCount; ++i) {
    std::string field = ui::Utf8ToLatin1(fields[static_cast<size_t>(i)]);
    field.resize(static_cast<size_t>(kPayItemWidths[i]), ' ');
    bytes += field;
  }
  return bytes;
}

inline void WriteRegister(const std::string& path, const std::vector<TestItem>& items) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const TestItem& item : items) out << RecordBytes(item);
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A shipped data file of resources/data.
inline std::string ShippedFile(const std::string& name) {
  const char* tests = std::getenv("TV_TEST_DATA");
  return std::string(tests ? tests : "tests") + "/../resources/data/" + name;
}

inline void CopyShipped(const std::string& name, const std::string& target) {
  sys::CopyFile(ShippedFile(name), target, false);
}

}  // namespace tv::test
