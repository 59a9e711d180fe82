#include "text/amount_words.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(AmountInWords, WritesPortugueseWords) {
  struct Case {
    double x;
    const char* words;
  };
  const Case cases[] = {
      {1.00, "um real"},
      {2.50, "dois reais cinquenta centavos"},
      {0.01, "um centavo"},
      {100.00, "cem reais"},
      {115.00, "cento e quinze reais"},
      {1001.00, "um mil um reais"},
      {1000000.00, "um milhão reais"},
      {0.00, ""},
      {21.21, "vinte e um reais vinte e um centavos"},
      {1100.00, "um mil cem reais"},
      {2000000.00, "dois milhões reais"},
      {-3.00, "três reais"},
      {1.99, "um real noventa e nove centavos"},
      {0.995, "um real"},
      {999.19, "novecentos e noventa e nove reais dezenove centavos"},
      {2001001001.10, "dois bilhões um milhão um mil um reais dez centavos"},
      {1e12, "um trilhão reais"},
      {101.00, "cento e um reais"},
      {1e15, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AmountInWords(c.x), c.words) << c.x;
}

TEST(AmountInWords, Capitalises) {
  EXPECT_EQ(AmountInWordsCapitalised(21.21), "Vinte e um reais vinte e um centavos");
  EXPECT_EQ(AmountInWordsUpper(3000000.03), "TRÊS MILHÕES REAIS TRÊS CENTAVOS");
  EXPECT_EQ(AmountInWordsCapitalised(0), "");
}

}  // namespace
}  // namespace tv
