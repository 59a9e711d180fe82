#include "admin/password_scrambler.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(PasswordScrambler, RoundTripsUpToEightCharacters) {
  const char* passwords[] = {"", "a", "A", "abc12345", "Senha", "çãoÉ!", " ", "  x  ", "~}|{\"'"};
  for (const char* p : passwords) {
    std::string s = ScramblePassword(p);
    ASSERT_EQ(s.size(), kScrambledLength) << p;
    for (char c : s) EXPECT_TRUE(c > ' ' && c < 127) << p;
    EXPECT_EQ(UnscramblePassword(s), std::string(p)) << p;
  }
}

TEST(PasswordScrambler, FixedFormsThatTellPasswordsApart) {
  EXPECT_EQ(ScramblePassword(""), ScramblePassword(""));
  EXPECT_NE(ScramblePassword(""), ScramblePassword(" "));
  EXPECT_NE(ScramblePassword("abc"), ScramblePassword("ABC"));
  EXPECT_NE(ScramblePassword("abc"), ScramblePassword("abd"));
  // Longer passwords keep their first eight characters.
  EXPECT_EQ(UnscramblePassword(ScramblePassword("123456789")), "12345678");
  // A character beyond Latin-1 is kept as "?".
  EXPECT_EQ(UnscramblePassword(ScramblePassword("a€")), "a?");
}

TEST(PasswordScrambler, WhatTheScrambledFormKeeps) {
  EXPECT_EQ(PasswordAsStored("senha€"), "senha?");
  EXPECT_EQ(PasswordAsStored("çãoÉ!"), "çãoÉ!");
  EXPECT_EQ(PasswordAsStored("123456789"), "12345678");
  EXPECT_EQ(UnscramblePassword(ScramblePassword("senha€")), PasswordAsStored("senha€"));
  EXPECT_EQ(UnstorablePasswordChar("senha€"), "€");
  EXPECT_EQ(UnstorablePasswordChar("a😀b€"), "😀");
  EXPECT_EQ(UnstorablePasswordChar("çãoÉ!ÿ"), "");  // Latin-1 is kept
}

TEST(PasswordScrambler, RefusesWhatItDidNotWrite) {
  std::string good = ScramblePassword("segredo");
  std::string flipped = good;
  flipped[10] = flipped[10] == 'K' ? 'q' : 'K';
  const std::string bad[] = {
      "",      good.substr(1),         good + "x", std::string(32, ' '), std::string(32, 'K'),
      flipped, std::string(32, '\xE9')};
  for (const std::string& s : bad) EXPECT_FALSE(UnscramblePassword(s)) << s;
}

}  // namespace
}  // namespace tv
