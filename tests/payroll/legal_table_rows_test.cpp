#include "payroll/legal_table_rows.h"

#include <gtest/gtest.h>

#include "payroll/family_allowance.h"
#include "payroll/inss_table.h"
#include "payroll/irrf_table.h"
#include "payroll/minimum_wage.h"
#include "tests/payroll/competence.h"

namespace tv {
namespace {

using test::Competence;

template <class Row>
void ExpectOrderedByMonth(RowList<Row> rows) {
  int previous = -1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.from);
    EXPECT_GT(row.from, previous);
    if (row.from > 0) {
      EXPECT_GE(row.from % 100, 1);
      EXPECT_LE(row.from % 100, 12);
    }
    previous = row.from;
  }
}

TEST(LegalTableRows, EveryTableIsOrderedByTheMonthItsLawChangedIt) {
  ExpectOrderedByMonth(MinimumWageRows());
  ExpectOrderedByMonth(InssRows());
  ExpectOrderedByMonth(IrrfMonthlyRows());
  ExpectOrderedByMonth(IrrfPlrRows());
  ExpectOrderedByMonth(FamilyAllowanceRows());
}

TEST(LegalTableRows, BracketLimitsRiseWithinEachRow) {
  for (const InssRow& row : InssRows()) {
    SCOPED_TRACE(row.from);
    for (int i = 1; i < 4; ++i) {
      EXPECT_GT(row.brackets[i].limit, row.brackets[i - 1].limit);
      EXPECT_GT(row.brackets[i].rate, row.brackets[i - 1].rate);
    }
  }
  for (auto rows : {IrrfMonthlyRows(), IrrfPlrRows()}) {
    for (const IrrfRow& row : rows) {
      SCOPED_TRACE(row.from);
      EXPECT_EQ(row.brackets[0].rate, 0);
      EXPECT_EQ(row.brackets[4].limit, 0);
      double limit = 0, rate = 0;
      for (const IrrfBracket& b : row.brackets) {
        if (b.limit > 0) {
          EXPECT_GT(b.limit, limit);
          limit = b.limit;
        }
        if (b.rate > 0) {
          EXPECT_GT(b.rate, rate);
          rate = b.rate;
        }
      }
    }
  }
  for (const FamilyAllowanceRow& row : FamilyAllowanceRows()) {
    SCOPED_TRACE(row.from);
    if (row.limit2 > 0) {
      EXPECT_GT(row.limit2, row.limit1);
      EXPECT_LT(row.quota2, row.quota1);
    }
  }
}

TEST(LegalTableRows, MinimumWageChangesInTheMonthOfItsLaw) {
  const struct {
    int year, month;
    double amount;
  } cases[] = {
      {1980, 1, 64.79},   {1994, 8, 64.79},    {1994, 9, 70.00},    {1995, 4, 70.00},
      {1995, 5, 100.00},  {2000, 3, 136.00},   {2000, 4, 151.00},   {2004, 4, 240.00},
      {2004, 5, 260.00},  {2006, 3, 300.00},   {2006, 4, 350.00},   {2008, 2, 380.00},
      {2008, 3, 415.00},  {2009, 1, 415.00},   {2009, 2, 465.00},   {2011, 2, 540.00},
      {2011, 3, 545.00},  {2020, 1, 1039.00},  {2020, 2, 1045.00},  {2023, 4, 1302.00},
      {2023, 5, 1320.00}, {2023, 13, 1320.00}, {2025, 12, 1518.00}, {2026, 1, 1621.00},
      {2031, 6, 1621.00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
    EXPECT_DOUBLE_EQ(MinimumWage(Competence(c.year, c.month)), c.amount);
  }
}

TEST(LegalTableRows, InssCeilingFollowsEachReadjustment) {
  const struct {
    int year, month;
    double ceiling;
  } cases[] = {
      {1998, 6, 1081.50}, {1998, 11, 1081.50}, {1998, 12, 1200.00}, {1999, 5, 1200.00},
      {1999, 6, 1255.32}, {2000, 5, 1255.32},  {2000, 6, 1328.25},  {2001, 6, 1430.00},
      {2002, 6, 1561.56}, {2003, 6, 1869.34},  {2003, 12, 1869.34}, {2004, 1, 2400.00},
      {2004, 5, 2508.72}, {2005, 5, 2668.15},  {2006, 4, 2801.56},  {2006, 8, 2801.82},
      {2007, 4, 2894.28}, {2008, 2, 2894.28},  {2008, 3, 3038.99},  {2009, 2, 3218.90},
      {2010, 1, 3416.54}, {2010, 6, 3467.40},  {2011, 1, 3689.66},  {2011, 6, 3689.66},
      {2011, 7, 3691.74}, {2012, 1, 3916.20},  {2019, 12, 5839.45}, {2020, 2, 6101.06},
      {2020, 3, 6101.06}, {2024, 13, 7786.02}, {2025, 1, 8157.41},  {2026, 1, 8475.55},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
    EXPECT_DOUBLE_EQ(InssCeiling(Competence(c.year, c.month)), c.ceiling);
  }
}

TEST(LegalTableRows, IrrfRowsChangeWithTheirLaws) {
  const struct {
    int year, month, kind;
    double exemptUpTo, topDeduction, perDependant;
  } cases[] = {
      {1996, 1, kIrrfMonthly, 900.00, 315.00, 90.00},
      {1997, 12, kIrrfMonthly, 900.00, 315.00, 90.00},
      {1998, 1, kIrrfMonthly, 900.00, 360.00, 90.00},
      {2002, 1, kIrrfMonthly, 1058.00, 423.08, 106.00},
      {2004, 12, kIrrfMonthly, 1058.00, 423.08, 106.00},
      {2005, 1, kIrrfMonthly, 1164.00, 465.35, 117.00},
      {2006, 1, kIrrfMonthly, 1164.00, 465.35, 117.00},
      {2006, 2, kIrrfMonthly, 1257.12, 502.58, 126.36},
      {2007, 1, kIrrfMonthly, 1313.69, 525.19, 132.05},
      {2008, 1, kIrrfMonthly, 1372.81, 548.82, 137.99},
      {2009, 1, kIrrfMonthly, 1434.59, 662.94, 144.20},
      {2011, 3, kIrrfMonthly, 1499.15, 692.78, 150.69},
      {2011, 4, kIrrfMonthly, 1566.61, 723.95, 157.47},
      {2015, 3, kIrrfMonthly, 1787.77, 826.15, 179.71},
      {2015, 4, kIrrfMonthly, 1903.98, 869.36, 189.59},
      {2023, 4, kIrrfMonthly, 1903.98, 869.36, 189.59},
      {2023, 5, kIrrfMonthly, 2112.00, 884.96, 189.59},
      {2024, 1, kIrrfMonthly, 2112.00, 884.96, 189.59},
      {2024, 2, kIrrfMonthly, 2259.20, 896.00, 189.59},
      {2025, 4, kIrrfThirteenth, 2259.20, 896.00, 189.59},
      {2025, 5, kIrrfThirteenth, 2428.80, 908.73, 189.59},
      {2012, 12, kIrrfPlr, 1637.11, 756.53, 164.56},  // monthly rows before 2013
      {2013, 1, kIrrfPlr, 6000.00, 2775.00, 0},
      {2015, 4, kIrrfPlr, 6677.55, 3051.53, 0},
      {2025, 5, kIrrfPlr, 8214.40, 3166.80, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year << " kind " << c.kind);
    const IrrfRow row = IrrfRowFor(Competence(c.year, c.month), c.kind);
    EXPECT_DOUBLE_EQ(row.ExemptionLimit(), c.exemptUpTo);
    EXPECT_DOUBLE_EQ(row.brackets[4].deduction, c.topDeduction);
    EXPECT_DOUBLE_EQ(row.perDependant, c.perDependant);
  }
}

TEST(LegalTableRows, FamilyAllowanceRowsChangeWithTheirLaws) {
  const struct {
    int year, month;
    double limit1, quota1, limit2, quota2;
  } cases[] = {
      {1994, 7, 174.86, 4.66, 0, 0},
      {1998, 12, 360.00, 8.65, 0, 0},
      {2004, 4, 560.81, 13.48, 0, 0},
      {2004, 5, 390.00, 20.00, 586.19, 14.09},
      {2006, 8, 435.56, 22.34, 654.67, 15.74},
      {2011, 7, 573.91, 29.43, 862.60, 20.74},
      {2019, 10, 907.77, 46.54, 1364.43, 32.80},
      {2019, 11, 1364.43, 46.54, 0, 0},
      {2025, 13, 1906.04, 65.00, 0, 0},
      {2026, 1, 1980.38, 67.54, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
    const FamilyAllowanceRow row = FamilyAllowanceRowFor(Competence(c.year, c.month));
    EXPECT_DOUBLE_EQ(row.limit1, c.limit1);
    EXPECT_DOUBLE_EQ(row.quota1, c.quota1);
    EXPECT_DOUBLE_EQ(row.limit2, c.limit2);
    EXPECT_DOUBLE_EQ(row.quota2, c.quota2);
  }
}

}  // namespace
}  // namespace tv
