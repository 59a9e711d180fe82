#pragma once
// Records of a declared register built from field values, and the list a
// deletion runs from, for fixtures.
#include <map>
#include <string>

#include "registers/register_def.h"
#include "store/field_text.h"

namespace tv::test {

// A live record: every field padded to its width, the others blank.
inline std::string BuildRecord(const RegisterDef& def, const std::map<int, std::string>& values) {
  std::string bytes;
  for (int i = 0; i < def.FieldCount(); ++i) {
    auto it = values.find(i);
    bytes += PadField(it == values.end() ? "" : CleanFieldText(it->second),
                      static_cast<size_t>(def.WidthOf(i)));
  }
  return bytes;
}

// A record of another file: `key` at `offset` of a blank record of length L.
inline std::string KeyedRecord(int L, int offset, const std::string& key) {
  std::string bytes(static_cast<size_t>(L), ' ');
  bytes.replace(static_cast<size_t>(offset), key.size(), key);
  return bytes;
}

// The list dialog a deletion runs from: list 400 and the count 150.
constexpr char kListTemplate[] =
    "DIALOG TLIST \"Excluir\" 0 0 100 100\nLISTBOX 400 \"\" 0 0 90 90\nLTEXT 150 \"\" 0 0 10 8\n"
    "END\n";

}  // namespace tv::test
