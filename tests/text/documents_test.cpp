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
