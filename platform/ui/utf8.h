#pragma once
// UTF-8 in the program, single bytes (Latin-1 / code page 1252) in the files:
// counting and cutting by characters, and the conversions at that boundary.
#include <string>
#include <vector>

namespace tv::ui {

size_t Utf8Length(const std::string& s);                  // characters
std::string Utf8Prefix(const std::string& s, size_t n);   // first n characters
std::vector<char32_t> Utf8Decode(const std::string& s);   // invalid bytes map to U+FFFD
std::string Utf8Encode(const std::vector<char32_t>& cps);
std::string Utf8Encode(char32_t cp);

// Latin-1 bytes to UTF-8 (every byte is one character).
std::string Latin1ToUtf8(const std::string& bytes);
std::string Latin1ToUtf8(const char* bytes, size_t size);
// UTF-8 to Latin-1: characters above U+00FF become '?'; bytes that are not
// valid UTF-8 are taken as Latin-1 already.
std::string Utf8ToLatin1(const std::string& s);

// Fixed columns of UTF-8 text counted in characters (list lines, stored
// blocks): `count` characters from character `from`; the first `width`
// characters left- or right-justified with spaces to exactly `width`.
std::string CharSlice(const std::string& text, size_t from, size_t count);
std::string LeftIn(const std::string& text, size_t width);
std::string RightIn(const std::string& text, size_t width);
// LeftIn and RightIn appended to `out`, for lines built column by column
// without a string per column.
void AppendLeftIn(std::string& out, const std::string& text, size_t width);
void AppendRightIn(std::string& out, const std::string& text, size_t width);

std::string Utf8Upper(const std::string& s);  // Latin-1 range letters included
std::string Utf8Lower(const std::string& s);

}  // namespace tv::ui
