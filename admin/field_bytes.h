#pragma once
// Field text of the fixed-offset files of this folder (configuration and
// counters), through the record store's single-byte boundary.
#include <string>

#include "store/field_text.h"

namespace tv {

// The text cleaned as every field write is and made exactly `width` bytes.
inline std::string FieldBytes(const std::string& text, size_t width) {
  return PadField(CleanFieldText(text), width);
}

inline std::string FieldText(const std::string& bytes) {
  return FieldText(bytes.data(), bytes.size());
}

}  // namespace tv
