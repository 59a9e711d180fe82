#pragma once
// Small text helpers: character classes, accent-free comparison keys and the
// filters applied to typed text. Texts are UTF-8; lengths and positions count
// characters. A byte that is not valid UTF-8 counts as one character.
//
// Character classes follow the single-byte code page of the record files
// (Latin-1): a digit is 0-9; letters are A-Z, a-z, ª, µ, º and À to ÿ except
// × and ÷.
#include <string>

namespace tv {

bool IsDigitChar(char32_t c);
bool IsLetterChar(char32_t c);
// Upper case within the Latin-1 letters (ß, ÿ and µ have none there).
char32_t ToUpperChar(char32_t c);

// À Á Â Ã Ä -> A, à á â ã ä -> a, È É Ê Ë -> E, è é ê ë -> e, Ì Í Ï -> I,
// ì í ï -> i, Ò Ó Ô Õ Ö -> O, ò ó ô õ ö -> o, Ù Ú Ü -> U, ù ú ü -> u, Ç -> C,
// ç -> c; every other character (Î, Û, Ñ, º, ª among them) is kept. A Latin-1
// byte value is its own code point, so this serves single-byte text too.
char32_t StripAccents(char32_t c);
std::string StripAccentsText(const std::string& text);

// Compares the first n characters of a and b ignoring case and the accents
// StripAccents removes; a position past the end of a text counts as the
// character 0. Returns -1, 0 or 1.
int CompareKey(const std::string& a, const std::string& b, size_t n);
// Whether `key` appears anywhere in `text`, case and accents ignored as
// CompareKey ignores them; an empty key appears in every text.
bool ContainsKey(const std::string& text, const std::string& key);

// The digits of the text, at most maxDigits of them (the first ones).
std::string DigitsOnly(const std::string& text, size_t maxDigits = std::string::npos);
// The digits and letters of the text, at most maxChars of them.
std::string DigitsAndLetters(const std::string& text, size_t maxChars = std::string::npos);
// The text right-aligned into n characters with leading "0"; a longer text
// is returned unchanged.
std::string ZeroFillLeft(const std::string& text, size_t n);
// The first n digits of the text right-aligned into n characters with
// leading "0" ("12-3", 5 -> "00123").
std::string ZeroFillDigits(const std::string& text, size_t n);

std::string SemicolonsToSpaces(std::string text);
std::string BackslashesToSlashes(std::string text);
std::string TrimLeft(const std::string& text);   // leading spaces
std::string TrimRight(const std::string& text);  // trailing spaces
std::string Trim(const std::string& text);
// Spaces appended up to n characters; a longer text is returned unchanged.
std::string PadRight(const std::string& text, size_t n);

}  // namespace tv
