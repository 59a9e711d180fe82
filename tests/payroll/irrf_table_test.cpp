#include "payroll/irrf_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/payroll/competence.h"

namespace tv {
namespace {

using test::Competence;

struct IrrfExample {
  const char* name;
  int year, month;
  IrrfCase in;
  double tax;
  const char* rate;
  double base;
  double simplified;
};

TEST(IrrfTable, TaxByPeriodKindAndDeductions) {
  const IrrfExample cases[] = {
      {"2019 15 %", 2019, 6, {kIrrfMonthly, 101, 3000.00, 0, 0}, 95.20, "15,00", 3000.00, 0},
      {"2019 two dependants",
       2019,
       6,
       {kIrrfMonthly, 101, 3000.00, 0, 2},
       53.76,
       "7,50",
       2620.82,
       0},
      {"2019 INSS deducted",
       2019,
       6,
       {kIrrfMonthly, 101, 3000.00, 300.00, 0},
       59.70,
       "7,50",
       2700.00,
       0},
      {"2009 exempt", 2009, 6, {kIrrfMonthly, 101, 1434.59, 0, 0}, 0, "0,00", 1434.59, 0},
      {"2009 top", 2009, 6, {kIrrfMonthly, 101, 5000.00, 0, 0}, 712.06, "27,50", 5000.00, 0},
      {"2008 top", 2008, 6, {kIrrfMonthly, 101, 3000.00, 0, 0}, 276.18, "27,50", 3000.00, 0},
      {"2008 15 %", 2008, 6, {kIrrfMonthly, 101, 2000.00, 0, 0}, 94.08, "15,00", 2000.00, 0},
      {"1997 25 %", 1997, 6, {kIrrfMonthly, 101, 2000.00, 0, 0}, 185.00, "25,00", 2000.00, 0},
      {"1998 27,5 %", 1998, 6, {kIrrfMonthly, 101, 2000.00, 0, 0}, 190.00, "27,50", 2000.00, 0},
      {"07/2004", 2004, 7, {kIrrfMonthly, 101, 2000.00, 0, 0}, 141.30, "15,00", 2000.00, 0},
      {"09/2004 less 100,00",
       2004,
       9,
       {kIrrfMonthly, 101, 2000.00, 0, 0},
       126.30,
       "15,00",
       1900.00,
       0},
      {"01/2006", 2006, 1, {kIrrfMonthly, 101, 2000.00, 0, 0}, 125.40, "15,00", 2000.00, 0},
      {"02/2006", 2006, 2, {kIrrfMonthly, 101, 2000.00, 0, 0}, 111.43, "15,00", 2000.00, 0},
      {"03/2011", 2011, 3, {kIrrfMonthly, 101, 2000.00, 0, 0}, 37.57, "7,50", 2000.00, 0},
      {"04/2011", 2011, 4, {kIrrfMonthly, 101, 2000.00, 0, 0}, 32.51, "7,50", 2000.00, 0},
      {"04/2023 no simplified discount",
       2023,
       4,
       {kIrrfMonthly, 101, 2500.00, 0, 0},
       44.70,
       "7,50",
       2500.00,
       0},
      // 7,5 % of 1903,99 less 142,80 is -0,00075: nothing, not -0
      {"04/2023 just above the exemption",
       2023,
       4,
       {kIrrfMonthly, 101, 1903.99, 0, 0},
       0,
       "7,50",
       1903.99,
       0},
      {"05/2023 simplified discount",
       2023,
       5,
       {kIrrfMonthly, 101, 2500.00, 0, 0},
       0,
       "0,00",
       1972.00,
       528.00},
      {"2025 exempt after the simplified discount",
       2025,
       6,
       {kIrrfMonthly, 101, 3000.00, 0, 0},
       0,
       "0,00",
       2392.80,
       607.20},
      {"2025 one dependant: simplified",
       2025,
       6,
       {kIrrfMonthly, 101, 5000.00, 0, 1},
       312.89,
       "22,50",
       4392.80,
       607.20},
      {"2025 five dependants: legal",
       2025,
       6,
       {kIrrfMonthly, 101, 5000.00, 0, 5},
       236.22,
       "22,50",
       4052.05,
       0},
      {"not subject", 2025, 6, {kIrrfMonthly, 992, 9000.00, 0, 0}, 0, "0,00", 8392.80, 607.20},
      // no tax of 10,00 or less on monthly pay from 2024
      {"12/2023 9,99", 2023, 12, {kIrrfMonthly, 101, 2773.20, 0, 0}, 9.99, "7,50", 2245.20, 528.00},
      {"01/2024 9,99 dropped",
       2024,
       1,
       {kIrrfMonthly, 101, 2773.20, 0, 0},
       0,
       "0,00",
       2245.20,
       528.00},
      {"01/2024 thirteenth keeps 9,99",
       2024,
       1,
       {kIrrfThirteenth, 101, 2773.20, 0, 0},
       9.99,
       "7,50",
       2245.20,
       528.00},
      // the reduction of 2026
      {"2026 at 5000,00", 2026, 3, {kIrrfMonthly, 101, 5000.00, 0, 0}, 0, "0,00", 4392.80, 607.20},
      {"2026 at 5000,01", 2026, 3, {kIrrfMonthly, 101, 5000.01, 0, 0}, 0, "22,50", 4392.81, 607.20},
      {"2026 at 6000,00",
       2026,
       3,
       {kIrrfMonthly, 101, 6000.00, 0, 0},
       394.54,
       "27,50",
       5392.80,
       607.20},
      {"2026 at 7000,00",
       2026,
       3,
       {kIrrfThirteenth, 101, 7000.00, 0, 0},
       802.68,
       "27,50",
       6392.80,
       607.20},
      {"2026 reduction above the tax",
       2026,
       3,
       {kIrrfMonthly, 101, 6000.00, 3000.00, 0},
       0,
       "15,00",
       3000.00,
       0},
      {"2025 at 6000,00",
       2025,
       12,
       {kIrrfMonthly, 101, 6000.00, 0, 0},
       574.29,
       "27,50",
       5392.80,
       607.20},
      // profit sharing
      {"PLR 2012 on the monthly rows",
       2012,
       6,
       {kIrrfPlr, 101, 3000.00, 0, 0},
       143.20,
       "15,00",
       3000.00,
       0},
      {"PLR 2013", 2013, 6, {kIrrfPlr, 101, 7000.00, 0, 0}, 75.00, "7,50", 7000.00, 0},
      {"PLR 2026 without reduction",
       2026,
       3,
       {kIrrfPlr, 101, 10000.00, 0, 0},
       139.75,
       "15,00",
       10000.00,
       0},
  };
  for (const IrrfExample& c : cases) {
    SCOPED_TRACE(c.name);
    const IrrfResult irrf = IrrfTable(Competence(c.year, c.month), c.in);
    EXPECT_DOUBLE_EQ(irrf.tax.amount, c.tax);
    EXPECT_FALSE(std::signbit(irrf.tax.amount));  // "%.2f" would write "-0.00"
    EXPECT_EQ(irrf.tax.RateText(), c.rate);
    EXPECT_NEAR(irrf.base, c.base, 1e-9);
    EXPECT_DOUBLE_EQ(irrf.simplified, c.simplified);
  }
}

TEST(IrrfTable, SingleColumns) {
  EXPECT_DOUBLE_EQ(IrrfExemptionLimit(Competence(2025, 6), kIrrfMonthly), 2428.80);
  EXPECT_DOUBLE_EQ(IrrfExemptionLimit(Competence(2025, 6), kIrrfPlr), 8214.40);
  EXPECT_DOUBLE_EQ(IrrfDependantDeduction(Competence(2025, 6), kIrrfMonthly, 3), 568.77);
  EXPECT_DOUBLE_EQ(IrrfDependantDeduction(Competence(2025, 6), kIrrfPlr, 3), 0);
}

}  // namespace
}  // namespace tv
