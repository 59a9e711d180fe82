#pragma once
// The reversible scrambling of the passwords kept in the user file: up to
// kPasswordMaxChars characters become exactly kScrambledLength printable
// ASCII characters (no spaces, so a field read never trims them), and back.
// Every password, the empty one included, has one fixed scrambled form.
#include <optional>
#include <string>

namespace tv {

constexpr size_t kPasswordMaxChars = 8;
constexpr size_t kScrambledLength = 32;

// The password (UTF-8) cut to kPasswordMaxChars characters; characters
// outside Latin-1 are kept as "?".
std::string ScramblePassword(const std::string& password);
// The password back, or nothing when the text is not a scrambled form
// (wrong length, foreign characters or a broken check byte).
std::optional<std::string> UnscramblePassword(const std::string& scrambled);

}  // namespace tv
