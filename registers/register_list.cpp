#include "registers/register_list.h"

#include "platform/ui/list_lines.h"
#include "platform/ui/utf8.h"
#include "registers/register_records.h"
#include "text/text_helpers.h"

namespace tv {

std::vector<std::string> RegisterListLines(const RegisterDef& def, const std::string& ownerKey,
                                           const std::string& reference, int kind) {
  const std::string key = Trim(reference);
  const size_t keyLength = ui::Utf8Length(key);
  const OwnerFilter owned(def, ownerKey);
  std::vector<std::string> lines;
  ForEachRecord(def, [&](const RecordView& r) {
    if (!owned(r)) return true;
    if (def.kindField >= 0 && r.Field(def, def.kindField) != std::to_string(kind)) return true;
    const std::string code = r.Field(def, def.codeField);
    const std::string name = r.Field(def, def.nameField);
    if (key.empty() || CompareKey(code, key, keyLength) == 0 ||
        CompareKey(name, key, keyLength) == 0)
      lines.push_back(ui::RegisterListLine(code, name, r.number));
    return true;
  });
  return lines;
}

}  // namespace tv
