// The average remuneration: monthly and non-monthly workers, variable and
// current-value items, months left out for too few worked days, the
// by-products, the detail lines and the windows.
#include "payroll/averages/average_remuneration.h"

#include <gtest/gtest.h>

#include "payroll/averages/average_detail.h"
#include "payroll/averages/average_windows.h"
#include "tests/payroll/worker_history.h"

namespace tv {
namespace {

using test::Competence;
using test::Stored;

struct AverageCase {
  const char* name;
  int unit, category;
  Date admission;
  std::string leaves;
  std::vector<Stored> current;                // the final receipt of 06/2025
  std::map<int, std::vector<Stored>> stored;  // by month of the window's year
  Date first, last;
  double average;
  int months;
  double base = 3000.00;  // the worker's base salary
};

const std::map<int, std::vector<Stored>> kVariableMonths = {{1, {{1, 3000}, {30, 100}, {85, 300}}},
                                                            {2, {{1, 3000}}},
                                                            {3, {{1, 3000}, {30, 100}, {85, 300}}},
                                                            {4, {{1, 3000}}},
                                                            {5, {{1, 3000}}}};

class AverageRemunerationTest : public test::WorkerHistoryTest {};

TEST_F(AverageRemunerationTest, AveragesOfTheTable) {
  const Date admitted{2, 1, 2023};
  const AverageCase cases[] = {
      {"monthly without variable entries: the base salary",
       kMonthlySalary,
       101,
       admitted,
       "",
       {{1, 3000}},
       {{1, {{1, 3000}}}, {2, {{1, 3000}}}, {5, {{1, 3000}}}},
       Competence(2025, 1),
       Competence(2025, 6),
       3000.00,
       6},
      // (100 + 100 + 500) / 6 over the variable item, plus 400 held now.
      {"monthly: the current value of a flag-2 item the document holds",
       kMonthlySalary,
       101,
       admitted,
       "",
       {{1, 3000}, {30, 500}, {85, 400}},
       kVariableMonths,
       Competence(2025, 1),
       Competence(2025, 6),
       3516.67,
       6},
      // (100 + 300 + 100 + 300 + 500) / 6.
      {"monthly: a flag-2 item the document lacks is averaged",
       kMonthlySalary,
       101,
       admitted,
       "",
       {{1, 3000}, {30, 500}},
       kVariableMonths,
       Competence(2025, 1),
       Competence(2025, 6),
       3216.67,
       6},
      // 2024: (1500 + 1800 + 2100) / 3; the 340 is no part of the pay.
      {"hourly: three paid months of twelve",
       kHourlySalary,
       101,
       admitted,
       "",
       {},
       {{3, {{1, 1500}}}, {7, {{1, 1800}}}, {11, {{1, 2100}, {340, 2000}}}},
       Competence(2024, 1),
       Competence(2024, 12),
       1800.00,
       3},
      // January and February before the admission, March with 12 days.
      {"months before the admission and a short first month",
       kMonthlySalary,
       101,
       Date{20, 3, 2025},
       "",
       {{1, 3000}, {30, 600}},
       {{3, {{1, 1161.29}, {30, 300}}}, {4, {{1, 3000}, {30, 300}}}, {5, {{1, 3000}}}},
       Competence(2025, 1),
       Competence(2025, 6),
       3300.00,
       3},
      // April: 15 days paid by the employer, 6 of leave; May wholly away.
      {"a month away on leave",
       kMonthlySalary,
       101,
       admitted,
       test::Leave("03", "10/04/2025", "31/05/2025"),
       {{1, 3000}},
       {{4, {{30, 300}}}},
       Competence(2025, 4),
       Competence(2025, 6),
       3150.00,
       2},
      {"one day absent in June counts",
       kMonthlySalary,
       101,
       admitted,
       test::Leave("21", "10/06/2025", "10/06/2025"),
       {{1, 3000}, {30, 600}},
       {{4, {{30, 300}}}},
       Competence(2025, 4),
       Competence(2025, 6),
       3300.00,
       3},
      {"category 906 averages whole months only",
       kMonthlySalary,
       906,
       admitted,
       test::Leave("21", "10/06/2025", "10/06/2025"),
       {{1, 3000}, {30, 600}},
       {{4, {{30, 300}}}},
       Competence(2025, 4),
       Competence(2025, 6),
       3150.00,
       2},
      {"daily, no paid month: the salary of 30 days",
       kDailySalary,
       101,
       admitted,
       "",
       {},
       {{3, {{600, 100}}}},
       Competence(2024, 1),
       Competence(2024, 12),
       3000.00,
       0,
       100.00},
  };
  for (const AverageCase& c : cases) {
    SCOPED_TRACE(c.name);
    history_ = ReceiptHistory();
    test::WriteFileBytes(kLeaveFile, c.leaves);
    for (const auto& [month, entries] : c.stored) Store(Competence(c.first.year, month), entries);
    ReceiptModel m = Model(Competence(2025, 6), c.current);
    m.context.salaryUnit = c.unit;
    m.context.category = c.category;
    m.context.admission = c.admission;
    m.context.baseSalary = c.base;
    const AverageRemunerationResult r = AverageRemuneration(m, c.base, c.first, c.last, nullptr);
    EXPECT_DOUBLE_EQ(r.average, c.average);
    EXPECT_EQ(r.monthsCounted, c.months);
  }
}

TEST_F(AverageRemunerationTest, AdvancePaidAndAbsenceReferences) {
  Store(Competence(2025, 3), {{1, 2900}, {600, 100, "1"}});
  Store(Competence(2025, 7), {{350, 1000}}, kThirteenthAdvanceReceipt);
  Store(Competence(2025, 11), {{1, 3000}, {350, 500}});
  Store(Competence(2025, 12), {{350, 700}}, kThirteenthAdvanceReceipt);  // after the window
  ReceiptModel m = Model(Competence(2025, 13));
  AverageRemunerationResult r =
      AverageRemuneration(m, 3000, Competence(2025, 1), Competence(2025, 11), nullptr);
  EXPECT_DOUBLE_EQ(r.advancePaid, 1500.00);
  EXPECT_EQ(r.item600References, (std::map<int, std::string>{{202503, "1"}}));

  // The open thirteenth-advance document is not an advance paid before.
  m = Model(Competence(2025, 7));
  m.type = kThirteenthAdvanceReceipt;
  r = AverageRemuneration(m, 3000, Competence(2025, 1), Competence(2025, 11), nullptr);
  EXPECT_DOUBLE_EQ(r.advancePaid, 500.00);
}

TEST_F(AverageRemunerationTest, DetailLines) {
  Store(Competence(2025, 3), {{1, 1161.29}, {30, 300}});
  Store(Competence(2025, 4), {{1, 3000}, {30, 300}});
  ReceiptModel m = Model(Competence(2025, 6), {{1, 3000}, {30, 600}, {85, 400}});
  m.context.admission = Date{20, 3, 2025};
  std::vector<std::string> lines;
  AverageRemuneration(m, 3000.00, Competence(2025, 1), Competence(2025, 6), &lines);
  const std::vector<std::string> expected = {
      "Período: 01/2025 a 06/2025",
      "Salário:          3.000,00 (1)",
      "Atual:              400,00 (085 Auxílio-alimentação)",
      "01/2025: 0 dias trabalhados",
      "02/2025: 0 dias trabalhados",
      "03/2025: 12 dias trabalhados",
      "04/2025:            300,00 (030 Horas extras 50%)",
      "06/2025:            600,00 (030 Horas extras 50%)",
      "Meses: 3",
      "Remuneração:      3.700,00",
  };
  EXPECT_EQ(lines, expected);

  // A receipt's list: its thirteenth window, or the year before in January.
  EXPECT_EQ(AverageDetailLines(m).front(), "Período: 03/2025 a 05/2025");
  EXPECT_EQ(AverageDetailLines(Model(Competence(2025, 1))).front(), "Período: 01/2024 a 12/2024");
}

TEST(AverageWindowsTest, Windows) {
  const auto context = [](int kind, int month, Date admission, Date leaving) {
    CalculationContext c;
    c.kind = kind;
    c.competence = Competence(2025, month);
    c.admission = admission;
    c.leaving = leaving;
    return c;
  };
  const Date before{2, 1, 2023}, none;
  const struct {
    const char* name;
    AverageWindow window;
    Date first, last;
  } cases[] = {
      {"6 months before", MonthsBefore(Competence(2025, 3), 6), Competence(2024, 9),
       Competence(2025, 2)},
      {"12 months before month 13", MonthsBefore(Competence(2025, 13), 12), Competence(2024, 12),
       Competence(2025, 11)},
      {"receipt: to the month before",
       ThirteenthWindow(context(kSalaryReceiptCalculation, 7, Date{10, 3, 2025}, none)),
       Competence(2025, 3), Competence(2025, 6)},
      {"December: the whole year", ThirteenthWindow(context(1, 12, before, none)),
       Competence(2025, 1), Competence(2025, 12)},
      {"month 13: to November", ThirteenthWindow(context(1, 13, before, none)), Competence(2025, 1),
       Competence(2025, 11)},
      {"termination: to the leaving month",
       ThirteenthWindow(context(kTerminationCalculation, 5, before, Date{20, 5, 2025})),
       Competence(2025, 1), Competence(2025, 5)},
      {"left before the competence", ThirteenthWindow(context(1, 8, before, Date{15, 4, 2025})),
       Competence(2025, 1), Competence(2025, 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.window.first, c.first);
    EXPECT_EQ(c.window.last, c.last);
    EXPECT_FALSE(c.window.Empty());
  }
  EXPECT_TRUE(ThirteenthWindow(context(1, 1, before, none)).Empty());
  EXPECT_TRUE(AverageWindow{}.Empty());
}

}  // namespace
}  // namespace tv
