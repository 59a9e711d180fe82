#pragma once
// Field text at the boundary between the program (UTF-8) and the record
// files (one byte per character, Latin-1 / code page 1252).
#include <string>

namespace tv {

// The bytes written for a field value: UTF-8 characters U+00A0 to U+00FF
// become their single byte, U+0080 to U+009F a space, characters beyond
// Latin-1 a "?", bytes that are not UTF-8 are taken as single bytes already;
// then every byte 0 to 31 becomes a space. One byte per character, so field
// widths count characters.
std::string CleanFieldText(const std::string& text);

// The text of field bytes: cut at a line feed or a NUL, trailing spaces
// removed, converted to UTF-8.
std::string FieldText(const char* bytes, size_t width);

// The line of a register list (code, text, record number) straight from
// the field bytes of a record, without a string per field.
std::string RecordListLine(const char* code, size_t codeWidth, const char* text, size_t textWidth,
                           long record);

// `bytes` padded with spaces (or cut) to exactly `width` bytes.
std::string PadField(std::string bytes, size_t width);

// Key comparison on record bytes: case and accents ignored (the byte form of
// CompareKey). The key is folded once with FoldKey, then compared with
// SameKey against the record bytes.
std::string FoldKey(const std::string& latin1);
bool SameKey(const char* recordBytes, const std::string& foldedKey);

}  // namespace tv
