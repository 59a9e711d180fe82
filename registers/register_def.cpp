/*
 * Builds width tables, reserved fields and owner keys for register definitions.
 */
#include "registers/register_def.h"

#include <cstdio>

namespace tv {

FieldWidths RegisterDef::Widths() const {
  if (widthCache.size() != fields.size()) {
    widthCache.clear();
    for (const FieldDef& f : fields) widthCache.push_back(f.width);
  }
  return FieldWidths(widthCache);
}

void AddReserved(std::vector<FieldDef>& fields, int count, int end) {
  int start = fields.empty() ? 0 : fields.back().offset + fields.back().width;
  // Example: end 100 after a field ending at 70 with count 4 gives widths 7, 7, 7 and 9.
  const int width = (end - start) / count;
  for (int i = 0; i < count; ++i) {
    const int w = i + 1 == count ? end - start : width;
    fields.push_back({start, w, FieldControl::None, Normaliser::None, "", 0});
    start += w;
  }
}

std::string OwnerKey(int digits, int kind, const std::string& key) {
  if (digits <= 0) return key;
  char prefix[16];
  // %*d pads the kind with leading spaces: kind 2 with digits 3 gives "  2" before the key.
  std::snprintf(prefix, sizeof prefix, "%*d", digits, kind);
  return prefix + key;
}

}  // namespace tv
