#include "text/text_helpers.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(StripAccents, MapsOnlyTheListedLetters) {
  EXPECT_EQ(StripAccentsText("ÀÁÂÃÄ àáâãä ÈÉÊË èéêë ÌÍÏ ìíï ÒÓÔÕÖ òóôõö ÙÚÜ ùúü Çç"),
            "AAAAA aaaaa EEEE eeee III iii OOOOO ooooo UUU uuu Cc");
  EXPECT_EQ(StripAccentsText("Î î Û û Ñ ñ º ª Å ý ÿ € {|}~"), "Î î Û û Ñ ñ º ª Å ý ÿ € {|}~");
  // Single-byte (Latin-1) codes are code points.
  EXPECT_EQ(StripAccents(0xC9), U'E');
  EXPECT_EQ(StripAccents(0xD1), 0xD1u);
}

TEST(CompareKey, IgnoresCaseAndAccentsPositionByPosition) {
  struct Case {
    const char* a;
    const char* b;
    size_t n;
    int result;
  };
  const Case cases[] = {
      {"JOÃO", "joao", 4, 0}, {"Ação", "ACAO", 10, 0},  // past both ends: equal
      {"ABC", "ABD", 2, 0},                             // only two positions
      {"ABC", "ABD", 3, -1},  {"ABD", "ABC", 3, 1},
      {"AB", "AB ", 3, -1},                        // the end counts as character 0
      {"ÑA", "NA", 2, 1},                          // Ñ keeps its tilde
      {"über", "UBER", 4, 0}, {"çã", "CA", 2, 0},  // positions are characters, not bytes
      {"", "", 5, 0},         {"x", "", 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareKey(c.a, c.b, c.n), c.result) << c.a << " / " << c.b << " / " << c.n;
}

TEST(ContainsKey, FindsTheKeyAnywhereIgnoringCaseAndAccents) {
  EXPECT_TRUE(ContainsKey("PADARIA PÃO QUENTE", "pao"));
  EXPECT_TRUE(ContainsKey("MATRIZ - FILIAL 2", "filial"));
  EXPECT_TRUE(ContainsKey("qualquer", ""));
  EXPECT_FALSE(ContainsKey("OFICINA", "OFICINAS"));
  EXPECT_FALSE(ContainsKey("ÑANDU", "NANDU"));  // Ñ keeps its tilde
}

TEST(Filters, KeepWhatTheyAreAskedTo) {
  EXPECT_EQ(DigitsOnly("(11) 98765-4321"), "11987654321");
  EXPECT_EQ(DigitsOnly("12.345.678", 5), "12345");
  EXPECT_EQ(DigitsAndLetters("12.ABC.345/01de-35 ção"), "12ABC34501de35ção");
  EXPECT_EQ(DigitsAndLetters("a-b-c-d", 2), "ab");
  EXPECT_EQ(ZeroFillDigits("12-3", 5), "00123");
  EXPECT_EQ(ZeroFillDigits("1234567", 5), "12345");
  EXPECT_EQ(ZeroFillDigits("", 3), "000");
  EXPECT_EQ(ZeroFillLeft("AB1", 5), "00AB1");
  EXPECT_EQ(SemicolonsToSpaces("a;b;;c"), "a b  c");
  EXPECT_EQ(BackslashesToSlashes("C:\\Tavu\\Tirvano"), "C:/Tavu/Tirvano");
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(PadRight("São", 5), "São  ");  // counted in characters
  EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
}

TEST(CharacterClasses, FollowTheSingleByteCodePage) {
  for (char32_t c : {U'a', U'Z', U'ª', U'º', U'µ', U'À', U'ß', U'ÿ'}) EXPECT_TRUE(IsLetterChar(c));
  for (char32_t c : {U'0', U'×', U'÷', U'€', U'_', U'ĕ'}) EXPECT_FALSE(IsLetterChar(c));
  EXPECT_EQ(ToUpperChar(U'ã'), U'Ã');
  EXPECT_EQ(ToUpperChar(U'ÿ'), U'ÿ');
  EXPECT_EQ(ToUpperChar(U'÷'), U'÷');
}

}  // namespace
}  // namespace tv
