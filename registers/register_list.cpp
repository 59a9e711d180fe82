/*
 * Builds the list lines for one owner's records whose code or name holds the reference, one line
 * per record in file order, each carrying the record's number.
 */
#include "registers/register_list.h"

#include "platform/ui/list_lines.h"
#include "registers/register_records.h"
#include "text/text_helpers.h"

namespace tv {

std::vector<std::string> RegisterListLines(const RegisterDef& def, const std::string& ownerKey,
                                           const std::string& reference, int kind) {
  // Spaces around the reference are dropped before matching.
  const std::string key = Trim(reference);
  std::vector<std::string> lines;
  ForEachOwnedRecord(def, ownerKey, kind, [&](const RecordView& r) {
    const std::string code = r.Field(def, def.codeField);
    const std::string name = r.Field(def, def.nameField);
    if (ContainsKey(code, key) || ContainsKey(name, key))
      lines.push_back(ui::RegisterListLine(code, name, r.number));
    return true;
  });
  return lines;
}

}  // namespace tv
