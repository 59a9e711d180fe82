#include "payroll/family_allowance.h"

#include <gtest/gtest.h>

#include "tests/payroll/competence.h"

namespace tv {
namespace {

using test::Competence;

FamilyAllowanceCase Employee(double remuneration, int children) {
  FamilyAllowanceCase c;
  c.category = 101;
  c.remuneration = remuneration;
  c.children = children;
  return c;
}

template <class Change>
FamilyAllowanceCase With(FamilyAllowanceCase c, Change change) {
  change(c);
  return c;
}

TEST(FamilyAllowance, QuotaByBracketAndEntitlement) {
  const struct {
    const char* name;
    int year, month;
    FamilyAllowanceCase in;
    double amount;
  } cases[] = {
      {"exactly the limit", 2025, 6, Employee(1906.04, 2), 130.00},
      {"a cent above the limit", 2025, 6, Employee(1906.05, 2), 0},
      {"first of two brackets", 2019, 6, Employee(907.77, 1), 46.54},
      {"second bracket", 2019, 6, Employee(1000.00, 1), 32.80},
      {"above both brackets", 2019, 6, Employee(1364.44, 1), 0},
      {"quota without limit", 1995, 6, Employee(1000.00, 3), 2.49},
      {"domestic before 10/2015", 2015, 9,
       With(Employee(700.00, 1), [](auto& c) { c.category = 104; }), 0},
      {"domestic from 10/2015", 2015, 10,
       With(Employee(700.00, 1), [](auto& c) { c.category = 104; }), 37.18},
      {"half a month brought to a whole one", 2025, 6,
       With(Employee(1000.00, 1), [](auto& c) { c.monthFactor = 2; }), 0},
      {"half a month, half a quota", 2025, 6,
       With(Employee(900.00, 1), [](auto& c) { c.monthFactor = 2, c.quotaFactor = 0.5; }), 32.50},
      {"quota cut to cents", 2025, 6,
       With(Employee(900.00, 1), [](auto& c) { c.quotaFactor = 17.0 / 30; }), 36.83},
      {"away the whole month", 2025, 6,
       With(Employee(900.00, 1), [](auto& c) { c.awayWholeMonth = true; }), 0},
      {"vacation calculation", 2025, 6,
       With(Employee(900.00, 1), [](auto& c) { c.vacation = true; }), 0},
      {"thirteenth salary", 2025, 13, Employee(900.00, 1), 0},
      {"no child", 2025, 6, Employee(900.00, 0), 0},
      {"without employment link", 2025, 6,
       With(Employee(900.00, 1), [](auto& c) { c.category = 701; }), 0},
      {"director with FGTS", 2025, 6, With(Employee(900.00, 1), [](auto& c) { c.category = 721; }),
       0},
      {"union leader", 2025, 6, With(Employee(900.00, 1), [](auto& c) { c.category = 401; }), 0},
      {"casual dock worker", 2025, 6, With(Employee(900.00, 1), [](auto& c) { c.category = 201; }),
       65.00},
      {"casual non-dock worker", 2025, 6,
       With(Employee(900.00, 1), [](auto& c) { c.category = 202; }), 65.00},
      {"public servant of class 0", 2025, 6,
       With(Employee(900.00, 1), [](auto& c) { c.category = 301; }), 65.00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(FamilyAllowance(Competence(c.year, c.month), c.in), c.amount);
  }
}

}  // namespace
}  // namespace tv
