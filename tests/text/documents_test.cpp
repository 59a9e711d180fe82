#include "text/documents.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(CheckDigit, ModuloElevenWithCyclingWeights) {
  EXPECT_EQ(CheckDigit("123456789", 11), '0');
  EXPECT_EQ(CheckDigit("1234567890", 11), '9');
  EXPECT_EQ(CheckDigit("112223330001", 9), '8');
  EXPECT_EQ(CheckDigit("12ABC34501DE", 9), '3');  // letters weigh code - 48
  EXPECT_EQ(CheckDigit("", 9), '0');
}

TEST(Documents, Normalise) {
  struct Case {
    std::string (*normalise)(const std::string&);
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {NormaliseCPF, "12345678909", "123.456.789-09"},
      {NormaliseCPF, "123.456.789-09", "123.456.789-09"},
      {NormaliseCPF, "12345678908", ""},            // wrong check digit
      {NormaliseCPF, "1234567890", ""},             // ten digits
      {NormaliseCPF, "123456789090", ""},           // twelve digits
      {NormaliseCPF, "          12345678909", ""},  // beyond the 18 characters read
      // one repeated digit: the check digits hold, the number is not valid
      {NormaliseCPF, "000.000.000-00", ""},
      {NormaliseCPF, "11111111111", ""},
      {NormaliseCPF, "99999999999", ""},
      {NormaliseCNPJ, "00.000.000/0000-00", ""},
      {NormaliseCNPJ, "11222333000181", "11.222.333/0001-81"},
      {NormaliseCNPJ, "11.222.333/0001-82", ""},
      {NormaliseCNPJ, "12.abc.345/01de-35", "12.ABC.345/01DE-35"},  // alphanumeric
      {NormaliseCNPJ, "AB12CD34EF5602", "AB.12C.D34/EF56-02"},
      {NormaliseCNPJ, "12ABC34501DE36", ""},
      {NormaliseCNPJ, "1ÇABC34501DE35", ""},  // letters outside A-Z never check
      {NormaliseCAEPF, "12345678901234", "123.456.789/012-34"},
      {NormaliseCAEPF, "1234567890123", ""},
      {NormaliseCEP, "01310100", "01310-100"},
      {NormaliseCEP, "01310-100", "01310-100"},
      {NormaliseCEP, "0131", "01310-000"},
      {NormaliseCEP, "CEP", ""},
      {NormaliseCEP, "0131010099", "01310-100"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.normalise(c.typed), c.shown) << c.typed;
}

// Weights 7 4 1 8 5 2 1 6 3 7 4; tens + units of the sum; 10 minus the units.
// By hand, 11222333334: the sum is 112, 1 + 2 = 3, digit 10 - 3 = 7;
// 12345678901: the sum is 173, 7 + 3 = 10, digit (10 - 0) = 10, written 0.
TEST(Documents, CeiAndCnoCheckDigit) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"112223333347", "11.222.33333/47"},
      {"12.345.67890/10", "12.345.67890/10"},  // the digit that comes to 10 is 0
      {"512345678907", "51.234.56789/07"},
      {"298765432103", "29.876.54321/03"},
      {"100000000003", "10.000.00000/03"},
      {"000000000016", "00.000.00000/16"},
      {"112223333346", ""},   // wrong check digit
      {"123456789011", ""},   // wrong check digit
      {"11222333334", ""},    // eleven digits
      {"1122233333470", ""},  // thirteen digits
      {"000000000000", ""},   // one repeated digit, though its digit holds
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseCEI(c.typed), c.shown) << c.typed;
    EXPECT_EQ(NormaliseCNO(c.typed), c.shown) << c.typed;
  }
  EXPECT_EQ(CeiCheckDigit("11222333334"), '7');
  EXPECT_EQ(CeiCheckDigit("12345678901"), '0');
}

TEST(Documents, KindAndLabel) {
  struct Case {
    const char* text;
    int kind;
  };
  const Case cases[] = {
      {"123.456.789-09", kCPF},        {"11.222.333/0001-81", kCNPJ},
      {"12.ABC.345/01DE-35", kCNPJ},   {"AB.12C.D34/EF56-02", kCNPJ},
      {"12345678909", kNoDocument},    {"", kNoDocument},
      {"-23.456.789-09", kNoDocument}, {"1234567890-123", kNoDocument},
  };
  for (const Case& c : cases) EXPECT_EQ(DocumentKind(c.text), c.kind) << c.text;
  EXPECT_STREQ(DocumentKindLabel(kCPF), "CPF");
  EXPECT_STREQ(DocumentKindLabel(kCNPJ), "CNPJ");
  EXPECT_STREQ(DocumentKindLabel(kNoDocument), "CPF/CNPJ");
}

TEST(Documents, PhoneDigits) {
  EXPECT_EQ(PhoneDigits("(11) 98765-4321"), "11987654321");
  EXPECT_EQ(PhoneDigits("3333-4444 ramal 12"), "33334444");
  EXPECT_EQ(PhoneDigits("55 11 98765 4321"), "551198765");
  EXPECT_EQ(PhoneDigits("+55119876543210000"), "5511987654321");
  EXPECT_EQ(PhoneDigits(""), "");
}

}  // namespace
}  // namespace tv
