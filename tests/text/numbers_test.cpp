#include "text/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <string>

namespace tv {
namespace {

struct RoundCase {
  double x, rounded, truncated;
};

TEST(Round2, DecidesOnTheSixDecimalText) {
  const RoundCase cases[] = {
      {2.675, 2.68, 2.67},     {-2.675, -2.68, -2.67},     {1.0049999, 1.01, 1.00},
      {1.0049994, 1.00, 1.00}, {0.005, 0.01, 0.00},        {-0.005, -0.01, 0.00},
      {9.995, 10.00, 9.99},    {-99.999, -100.00, -99.99}, {1234567.891, 1234567.89, 1234567.89},
      {0.0, 0.0, 0.0},         {12.3, 12.3, 12.3},         {-0.004, 0.0, 0.0},
      {-0.0, 0.0, 0.0},        {-0.00075, 0.0, 0.0},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(Round2(c.x), c.rounded) << c.x;
    EXPECT_EQ(Trunc2(c.x), c.truncated) << c.x;
    // A zero is +0: "%.2f" of -0.0 would write "-0.00".
    EXPECT_EQ(std::signbit(Round2(c.x)), c.rounded < 0) << c.x;
    EXPECT_EQ(std::signbit(Trunc2(c.x)), c.truncated < 0) << c.x;
  }
}

TEST(FormatNumber, BrazilianForm) {
  struct Case {
    double x;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {-1234567.891, 2, "-1.234.567,89"},
      {1234.5, 2, "1.234,50"},
      {12, 0, "12"},
      {1e15, 2, "0,00"},
      {-1e15, 0, "0"},
      {999999999999999.0, 0, "999.999.999.999.999"},
      {123456, 0, "123.456"},
      {0.5, 3, "0,500"},
      {2.675, 2, "2,68"},
      {1.23456789, 9, "1,234568"},  // at most six decimals
      {-0.001, 2, "0,00"},          // no minus before a zero
      {-0.3, 0, "0"},
      {-5, 0, "-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.x, c.decimals), c.text) << c.x;
}

TEST(FormatNumber, TrimsDecimalsDownToTheMinimum) {
  EXPECT_EQ(FormatNumberTrim(1234, 0, 2), "1.234");
  EXPECT_EQ(FormatNumberTrim(1234.5, 0, 2), "1.234,5");
  EXPECT_EQ(FormatNumberTrim(1234.5, 2, 2), "1.234,50");
  EXPECT_EQ(FormatNumberTrim(100, 0, 0), "100");  // integer zeros stay
  EXPECT_EQ(FormatNumberTrim(0.25, 1, 4), "0,25");
}

TEST(FormatNumber, IgnoresTheProcessLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = previous ? previous : "C";
  // scripts/lib.sh generates the locale: a machine that builds from the
  // scripts has it, so this test never passes by being skipped.
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "pt_BR.UTF-8"))
      << "the locale pt_BR.UTF-8 is missing (scripts/lib.sh, tv_install_locale)";
  EXPECT_EQ(FormatNumber(1234.5, 2), "1.234,50");
  EXPECT_EQ(ParseNumber("1.234,56"), 1234.56);
  EXPECT_EQ(Round2(2.675), 2.68);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ParseNumber, RightmostSeparatorIsTheDecimalPoint) {
  struct Case {
    const char* text;
    double number, comma;
  };
  const Case cases[] = {
      {"1.234,56", 1234.56, 1234.56},
      {"1,234.56", 1234.56, 1.23456},
      {"(1.234,56)", -1234.56, -1234.56},
      {"1.234", 1.234, 1234},
      {"R$ -12,50", -12.5, -12.5},
      {"", 0, 0},
      {"abc", 0, 0},
      {"--5", 0, 0},
      {",5", 0.5, 0.5},
      {"7,", 7, 7},
      {"-0,00", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNumber(c.text), c.number) << c.text;
    EXPECT_EQ(ParseNumberComma(c.text), c.comma) << c.text;
    EXPECT_EQ(std::signbit(ParseNumber(c.text)), c.number < 0) << c.text;
  }
  // Only the first 30 characters count.
  EXPECT_EQ(ParseNumber(std::string(29, ' ') + "98"), 9);
  EXPECT_EQ(ParseNumber(std::string(28, 'x') + "é9"), 9);  // characters, not bytes
}

// One kind of separator followed by more than the decimals separates
// thousands; anything else reads as ParseNumber reads it.
TEST(ParseAmount, ThousandsPointOrCommaBeyondTheDecimals) {
  struct Case {
    const char* text;
    int decimals;
    double number;
  };
  const Case cases[] = {
      {"2.500", 2, 2500},
      {"2,500", 2, 2500},
      {"2,5", 2, 2.5},
      {"2.5", 2, 2.5},
      {"2.50", 2, 2.5},
      {"1.234,56", 2, 1234.56},
      {"1,234.56", 2, 1234.56},
      {"1.234.567", 2, 1234567},
      {"1.234.56", 2, 1234.56},
      {"1.234,5", 2, 1234.5},
      {"2.500", 3, 2.5},
      {"2.5000", 3, 25000},
      {"2.5", 0, 25},
      {"(2.500)", 2, -2500},
      {"2500", 2, 2500},
      {"R$ 1.500", 2, 1500},
      {"", 2, 0},
      {"-2.500", 4, -2.5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseAmount(c.text, c.decimals), c.number) << c.text << " " << c.decimals;
}

TEST(LeadingInteger, ReadsLikeAtoiWithoutOverflow) {
  EXPECT_EQ(LeadingInteger("  42abc"), 42);
  EXPECT_EQ(LeadingInteger("-17"), -17);
  EXPECT_EQ(LeadingInteger("x1"), 0);
  EXPECT_EQ(LeadingInteger("99999999999999999999999"), LLONG_MAX);
}

TEST(NextNumber, WrapsToOne) {
  EXPECT_EQ(NextNumber(5, 3), 6);
  EXPECT_EQ(NextNumber(0, 3), 1);
  EXPECT_EQ(NextNumber(998, 3), 999);
  EXPECT_EQ(NextNumber(999, 3), 1);
  EXPECT_EQ(NextNumber(5000, 3), 1);
  EXPECT_EQ(NextNumber(999999999, 12), 1);  // at most nine digits
  EXPECT_EQ(NextNumber(-4, 3), 1);
}

TEST(PackNumber, RoundTrips) {
  EXPECT_EQ(PackNumber(5), "!&!!");     // 05 00 00
  EXPECT_EQ(PackNumber(12.5), "!-S!");  // 12 50 00
  for (double x : {0.0, 5.0, 12.5, 1234567.8912, 0.0001, 99.99, -42.25, 1e14})
    EXPECT_EQ(UnpackNumber(PackNumber(x)), x) << x;
}

TEST(PackNumber, HighPairsUseSingleByteCharacters) {
  std::string packed = PackNumber(99.99);  // 99 99 00: code 132 twice
  EXPECT_EQ(packed, "!\u0084\u0084!");
  // The same bytes read through code page 1252 ("„").
  EXPECT_EQ(UnpackNumber("!\u201E\u201E!"), 99.99);
}

TEST(UnpackNumber, ReadsUnpackedTextAsANumber) {
  EXPECT_EQ(UnpackNumber("1.234,5"), 1234.5);
  EXPECT_EQ(UnpackNumber("!\u00FF"), 0);              // not a packed pair
  EXPECT_FALSE(std::signbit(UnpackNumber("-!!!!")));  // a packed zero with a sign
}

}  // namespace
}  // namespace tv
