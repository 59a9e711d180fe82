/*
 * Cuts a UTF-8 text by decoded characters, never inside a multi-byte sequence; a shorter text is
 * returned as it is.
 */
#include "print/report_window.h"

#include "platform/ui/utf8.h"

namespace tv {

std::string CutCharacters(const std::string& text, size_t characters) {
  std::vector<char32_t> chars = ui::Utf8Decode(text);
  if (chars.size() <= characters) return text;
  chars.resize(characters);
  return ui::Utf8Encode(chars);
}

}  // namespace tv
