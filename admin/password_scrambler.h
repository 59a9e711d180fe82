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

// The password as the scrambled form keeps it: cut to kPasswordMaxChars
// characters, characters outside Latin-1 turned into "?". The login compares
// what is typed through the same conversion.
std::string PasswordAsStored(const std::string& password);
// The first character of the password that the scrambled form cannot keep
// (outside Latin-1, "€" for one), or "" when every one can.
std::string UnstorablePasswordChar(const std::string& password);
// The scrambled form of PasswordAsStored(password).
std::string ScramblePassword(const std::string& password);
// The password back, or nothing when the text is not a scrambled form
// (wrong length, foreign characters or a broken check byte).
std::optional<std::string> UnscramblePassword(const std::string& scrambled);

}  // namespace tv
