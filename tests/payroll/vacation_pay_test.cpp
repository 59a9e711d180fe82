#include "payroll/vacation/vacation_pay.h"

#include <gtest/gtest.h>

#include "payroll/vacation/vacation_spread.h"
#include "tests/payroll/payroll_folder.h"

namespace tv {
namespace {

struct Amount {
  int code;
  double amount;
};

class VacationPayTest : public test::PayrollFolderTest {
 protected:
  ReceiptModel Vacation(double average, const Date& start, int days, int abono) {
    ReceiptModel m;
    m.items = &items_;
    m.context.kind = kVacationCalculation;
    m.context.category = 101;
    m.context.workerKey = "00001";
    m.context.baseSalary = average;
    EnterVacationPay(m, average, start, days, abono);
    return m;
  }

  static void Expect(const ReceiptModel& m, const std::vector<Amount>& amounts) {
    for (const Amount& a : amounts) EXPECT_DOUBLE_EQ(EntryAmount(m, a.code), a.amount) << a.code;
  }
};

TEST_F(VacationPayTest, ThirtyDaysAtThreeThousandIn2025) {
  // INSS on 4.000,00, each slice cut to cents: 1.518,00 x 7,5 % = 113,85,
  // 1.275,88 x 9 % = 114,82, 1.206,12 x 12 % = 144,73. IRRF with the
  // simplified discount of 607,20, larger than the INSS: 3.392,80 x 15 % -
  // 394,16.
  const ReceiptModel m = Vacation(3000, Date{1, 7, 2025}, 30, 0);
  Expect(m, {{356, 3000}, {357, 1000}, {364, 0}, {509, 373.40}, {542, 114.76}});
  EXPECT_DOUBLE_EQ(m.totals.net, 4000 - 373.40 - 114.76);
}

TEST_F(VacationPayTest, AbonoIsPaidOutsideTheTaxBases) {
  // INSS on 2.666,67 only: 113,85 + 1.148,67 x 9 %.
  const ReceiptModel m = Vacation(3000, Date{1, 7, 2025}, 20, 10);
  Expect(m, {{356, 2000}, {357, 666.67}, {364, 1000}, {365, 333.33}, {509, 217.23}});
  EXPECT_EQ(m.entries.empty() ? "" : m.entries.front().reference, "20");
}

TEST_F(VacationPayTest, AcrossTwoMonthsEachOneThirdStaysAThird) {
  // 20/02/2024 to 09/03/2024: 10 days in February, 9 in March.
  const ReceiptModel m = Vacation(3000.63, Date{20, 2, 2024}, 19, 0);
  Expect(m, {{356, 1900.40}, {357, 633.47}});
  const std::vector<VacationMonthLines> months = SplitVacation(m);
  ASSERT_EQ(months.size(), 2u);
  const struct {
    int days;
    double item, third;
  } expected[] = {{10, 1000.21, 333.40}, {9, 900.19, 300.06}};
  double inss = 0;
  for (size_t i = 0; i < months.size(); ++i) {
    EXPECT_EQ(months[i].days, expected[i].days);
    ReceiptModel month;
    month.entries = months[i].lines;
    EXPECT_DOUBLE_EQ(EntryAmount(month, 356), expected[i].item);
    EXPECT_DOUBLE_EQ(EntryAmount(month, 357), expected[i].third);
    inss += EntryAmount(month, 509);
  }
  EXPECT_NEAR(inss, EntryAmount(m, 509), 0.011);
  EXPECT_EQ(MonthLineTexts(months[1]).front(),
            "2024031356"
            "9    "
            "         900.19"
            "57");
}

}  // namespace
}  // namespace tv
