/*
 * Reduces decoded UTF-8 text to printable ASCII with no XML markup characters, and maps
 * table-event action numbers to names.
 */
#include "efiles/xml_text.h"

#include "platform/ui/utf8.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

char CleanChar(char32_t c) {
  c = StripAccents(c);
  // The range test runs after StripAccents, so an accented letter keeps its base letter while
  // anything still outside ASCII becomes a space.
  if (c < 32 || c >= 127) return ' ';
  switch (c) {
    case '<':
    case '>':
    case '&':
    case '"':
    case '\'':
    case '|':
      return ' ';
    default:
      return static_cast<char>(c);
  }
}

}  // namespace

std::string& SanitizeXmlText(std::string& text) {
  std::string clean;
  clean.reserve(text.size());
  for (char32_t c : ui::Utf8Decode(text)) clean += CleanChar(c);
  size_t end = clean.find_last_not_of(' ');
  // Text that is empty or all spaces gives npos, and everything is erased.
  clean.erase(end == std::string::npos ? 0 : end + 1);
  text.swap(clean);
  return text;
}

const char* ActionName(int action) {
  switch (action) {
    case 1:
      return "inclusao";
    case 2:
      return "alteracao";
    case 3:
      return "exclusao";
    default:
      return "erro";
  }
}

}  // namespace tv
