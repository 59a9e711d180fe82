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

std::string OwnerKey(int digits, int kind, const std::string& key) {
  if (digits <= 0) return key;
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%*d", digits, kind);
  return prefix + key;
}

}  // namespace tv
