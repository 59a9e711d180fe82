#include "payroll/fgts.h"

#include <gtest/gtest.h>

#include "tests/payroll/competence.h"

namespace tv {
namespace {

using test::Competence;

TEST(FgtsDeposit, RateByCategoryAndPeriod) {
  const struct {
    int year, month, category;
    double base, amount;
    const char* rate;
  } cases[] = {
      {2025, 6, 101, 1000.00, 80.00, "8,00"},  {2025, 6, 101, 1234.56, 98.76, "8,00"},
      {2001, 12, 101, 1000.00, 80.00, "8,00"}, {2002, 1, 101, 1000.00, 85.00, "8,50"},
      {2006, 13, 101, 1000.00, 85.00, "8,50"}, {2007, 1, 101, 1000.00, 80.00, "8,00"},
      {2003, 6, 104, 1000.00, 80.00, "8,00"},  {2025, 6, 103, 1000.00, 20.00, "2,00"},
      {2003, 6, 103, 1000.00, 25.00, "2,50"},  {2003, 1, 105, 1000.00, 25.00, "2,50"},
      {2003, 2, 105, 1000.00, 85.00, "8,50"},  {2025, 6, 107, 1000.00, 20.00, "2,00"},
      {2025, 6, 721, 1000.00, 80.00, "8,00"},  {2025, 6, 701, 1000.00, 0, "0,00"},
      {2025, 6, 300, 1000.00, 0, "0,00"},      {2025, 6, 101, 0, 0, "0,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year << " category " << c.category);
    const TaxAmount fgts = FgtsDeposit(Competence(c.year, c.month), c.category, c.base);
    EXPECT_DOUBLE_EQ(fgts.amount, c.amount);
    EXPECT_EQ(fgts.RateText(), c.rate);
  }
}

}  // namespace
}  // namespace tv
