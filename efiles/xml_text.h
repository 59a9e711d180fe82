#pragma once
// The cleaning every value of an eSocial or Reinf document passes through,
// and the action names of table events.
#include <string>

namespace tv {

// Cleans a UTF-8 text to printable ASCII, in place, and returns it:
// accented letters lose their accents (StripAccents); the characters
// < > & " ' |, control characters, DEL and every character still outside
// ASCII become one space each (a byte that is not valid UTF-8 counts as one
// character); trailing spaces are removed. No character reference is ever
// produced, so a cleaned value can be written between tags as it is.
std::string& SanitizeXmlText(std::string& text);

// 1 "inclusao", 2 "alteracao", 3 "exclusao", any other value "erro".
const char* ActionName(int action);

}  // namespace tv
