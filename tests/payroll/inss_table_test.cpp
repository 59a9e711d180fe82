#include "payroll/inss_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/payroll/competence.h"

namespace tv {
namespace {

using test::Competence;

struct InssCase {
  const char* name;
  int year, month;
  Contributor who;
  double base, alreadyTaxed;
  double amount;
  const char* rate;
};

constexpr Contributor kEmployee{101, 99, 515};

TEST(InssTable, ContributionByPeriodCategoryAndAmounts) {
  const InssCase cases[] = {
      // progressive, each slice cut to cents: 113,85 + 114,82 + 24,73
      {"2025 on 3000", 2025, 3, kEmployee, 3000.00, 0, 253.40, "12,00"},
      {"2025 at the ceiling", 2025, 3, kEmployee, 8157.41, 0, 951.62, "14,00"},
      {"2025 above the ceiling", 2025, 3, kEmployee, 10000.00, 0, 951.62, "14,00"},
      {"2025 first bracket", 2025, 3, kEmployee, 1518.00, 0, 113.85, "7,50"},
      {"2025 on top of one full bracket", 2025, 3, kEmployee, 1000.00, 1518.00, 90.00, "9,00"},
      {"2025 ceiling already taxed", 2025, 3, kEmployee, 1000.00, 8157.41, 0, "14,00"},
      {"2020 from March", 2020, 3, kEmployee, 1045.00, 0, 78.37, "7,50"},
      {"2020 before March", 2020, 2, kEmployee, 1045.00, 0, 83.60, "8,00"},
      // one rate on the whole base before 03/2020
      {"2019 second bracket", 2019, 6, kEmployee, 2000.00, 0, 180.00, "9,00"},
      {"2019 first bracket", 2019, 6, kEmployee, 1751.81, 0, 140.14, "8,00"},
      {"2019 above the ceiling", 2019, 6, kEmployee, 6000.00, 0, 642.33, "11,00"},
      {"2019 what the ceiling leaves", 2019, 6, kEmployee, 3000.00, 4000.00, 202.33, "11,00"},
      {"2019 ceiling already taxed", 2019, 6, kEmployee, 1000.00, 5839.45, 0, "11,00"},
      {"2003 reduced up to three minimum wages", 2003, 6, kEmployee, 700.00, 0, 60.55, "8,65"},
      {"2003 first bracket", 2003, 6, kEmployee, 560.81, 0, 42.90, "7,65"},
      {"2003 above three minimum wages", 2003, 6, kEmployee, 800.00, 0, 72.00, "9,00"},
      {"1998 first bracket", 1998, 6, kEmployee, 324.45, 0, 25.37, "7,82"},
      {"no base", 2025, 3, kEmployee, 0, 500.00, 0, "7,50"},
      // workers without employment link
      {"individual contributor", 2025, 3, {701, 99, 515}, 1000.00, 0, 110.00, "11,00"},
      {"individual contributor FPAS 639", 2025, 3, {701, 99, 639}, 1000.00, 0, 200.00, "20,00"},
      {"individual contributor before 04/2003", 2003, 3, {701, 99, 515}, 1000.00, 0, 0, "0,00"},
      {"individual contributor of class 21", 2025, 3, {701, 21, 515}, 1000.00, 0, 0, "0,00"},
      {"kind 6", 2025, 3, {731, 80, 515}, 1000.00, 0, 200.00, "20,00"},
      {"kind 1 above the ceiling", 2025, 3, {721, 99, 515}, 10000.00, 0, 897.31, "11,00"},
      {"category 741", 2025, 3, {741, 99, 515}, 1000.00, 0, 0, "0,00"},
      {"category 901", 2025, 3, {901, 99, 515}, 1000.00, 0, 0, "0,00"},
      // rate 0 while base + already taxed passes the ceiling: nothing, not -0
      {"category 741 above the ceiling", 2025, 3, {741, 99, 515}, 1000.00, 8000.00, 0, "0,00"},
      {"kind 5 above the ceiling", 2025, 3, {701, 21, 515}, 1000.00, 9000.00, 0, "0,00"},
      {"before 04/2003 above the ceiling", 2003, 3, {701, 99, 515}, 900.00, 2000.00, 0, "0,00"},
  };
  for (const InssCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TaxAmount inss = InssTable(Competence(c.year, c.month), c.who, c.base, c.alreadyTaxed);
    EXPECT_DOUBLE_EQ(inss.amount, c.amount);
    EXPECT_FALSE(std::signbit(inss.amount));  // "%.2f" would write "-0.00"
    EXPECT_EQ(inss.RateText(), c.rate);
  }
}

}  // namespace
}  // namespace tv
