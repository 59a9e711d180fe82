#include "payroll/receipt/item_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/entry_checks.h"
#include "payroll/entry_list.h"
#include "payroll/stored_entries.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;

struct Amount {
  int code;
  double amount;
};

struct ItemCase {
  const char* name;
  int code;
  const char* reference;
  int selector;
  double expected;
  double salary = 3000.00;
  int unit = kMonthlySalary;
  std::vector<Amount> entries = {};
  double typed = 0;
  int roundingOption = 0;
  Date admission = {};
  Date competence = Competence(2025, 3);
};

// March 2025: minimum wage 1518,00, INSS ceiling 8157,41, 220 monthly hours.
const ItemCase kCases[] = {
    {"salary, one month", 1, "1", 0, 3000.00},
    {"salary, a third", 1, "1/3", 0, 1000.00},
    {"hourly salary in h:mm", 1, "176:30", 0, 3530.00, 20.00, kHourlySalary},
    // 3000,00 x 1,5 x 10 / 220 = 204,545
    {"overtime hours, multiplier", 30, "10", 0, 204.55},
    {"overtime in h:mm", 30, "1:30", 0, 30.68},
    // an hourly worker's month: 20,00 x 220 hours x 1,5 x 2 / 220
    {"hourly worker's overtime", 30, "2", 0, 60.00, 20.00, kHourlySalary},
    {"weekly salary to a month", 92, "10", 0, 300.00, 700.00, kWeeklySalary},
    {"percent of the minimum wage", 90, "20", 0, 303.60},
    {"percent of the salary", 92, "30", 0, 900.00},
    {"salary and premiums", 92, "30", 23, 991.08, 3000.00, kMonthlySalary, {{90, 303.60}}},
    {"absence days", 600, "2", 0, 200.00},
    {"notice days beyond the month", 405, "33", 0, 3300.00},
    {"other days stop at the month", 600, "33", 0, 3000.00},
    {"months", 340, "6", 10, 1500.00},
    {"remuneration", 581, "2", 30, 64.09, 3000.00, kMonthlySalary, {{1, 3000.00}, {30, 204.55}}},
    {"alimony on the net",
     560,
     "30",
     35,
     885.35,
     3000.00,
     kMonthlySalary,
     {{1, 3000.00}, {30, 204.55}, {500, 253.40}}},
    {"alimony on the net without overtime",
     560,
     "30",
     36,
     823.98,
     3000.00,
     kMonthlySalary,
     {{1, 3000.00}, {30, 204.55}, {500, 253.40}}},
    {"typed amount", 310, "", 80, 123.45, 3000.00, kMonthlySalary, {}, 123.45},
    // admitted on 16/01: 16 of 31 days, 16/30
    {"typed amount for the worked days",
     25,
     "",
     95,
     53.33,
     3000.00,
     kMonthlySalary,
     {},
     100.00,
     0,
     {16, 1, 2025},
     Competence(2025, 1)},
    {"percent for the worked days",
     92,
     "30",
     0,
     480.00,
     3000.00,
     kMonthlySalary,
     {},
     0,
     0,
     {16, 1, 2025},
     Competence(2025, 1)},
    {"advance in cents", 325, "40", 0, 1200.44, 3001.11},
    {"advance rounded up", 325, "40", 0, 1201.00, 3001.11, kMonthlySalary, {}, 0, 1},
    {"maternity without salary", 242, "30", 0, 1518.00, 0},
    {"maternity at the ceiling", 242, "30", 0, 8157.41, 9000.00},
};

class ItemValueTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    test::CopyShipped("F31R0.DA2", kPayItemFile);
    items_ = LoadPayItemCatalog();
  }

  ReceiptModel Model(const ItemCase& c) const {
    ReceiptModel m;
    m.items = &items_;
    m.context.competence = c.competence;
    m.context.category = 101;
    m.context.baseSalary = c.salary;
    m.context.salaryUnit = c.unit;
    m.context.roundingOption = c.roundingOption;
    m.context.admission = c.admission;
    for (const Amount& a : c.entries) AddEntry(m, kRegisterKind, a.code, "", a.amount, 0);
    return m;
  }

  PayItemCatalog items_;
};

TEST_F(ItemValueTest, AmountsByReferenceBaseAndUnit) {
  for (const ItemCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ReceiptModel m = Model(c);
    EXPECT_DOUBLE_EQ(ItemValue(m, c.code, c.reference, c.selector, true, c.typed), c.expected);
    EXPECT_DOUBLE_EQ(EntryAmount(m, c.code), c.expected);
  }
}

// An hour reference typed by the clerk goes through the entry dialog, the
// entry list and the stored entry and still pays its hours and minutes. At
// 10,00 an hour: 183:20 is 183,333 hours, 1833,33 (read as 183:2 it paid
// 1830,33); 999:59 is 9999,83; 0:30 is 5,00.
TEST_F(ItemValueTest, HourReferencesKeepTheirMinutesThroughEveryStep) {
  const struct {
    const char* typed;
    const char* kept;
    double amount;
  } cases[] = {
      {"183:20", "183:20", 1833.33},
      {"220:00", "220", 2200.00},
      {"0:30", "0:30", 5.00},
      {"999:59", "999:59", 9999.83},
  };
  ItemCase hourly{"hourly", 1, "", 0, 0, 10.00, kHourlySalary};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ReceiptModel m = Model(hourly);
    const std::string reference = NormaliseReference(1, "horas", c.typed);
    EXPECT_EQ(reference, c.kept);
    ItemValue(m, 1, reference, 0, true);
    ASSERT_EQ(m.entries.size(), 1u);
    const ReceiptEntry listed = ParseEntryLine(EntryLine(m.entries.front()));
    const EntryBlock stored = ReadEntries(WriteEntries({10.00, {listed}}), 0);
    ASSERT_EQ(stored.entries.size(), 1u);
    EXPECT_EQ(stored.entries.front().reference, c.kept);
    EXPECT_DOUBLE_EQ(ComputeItemValue(m, 1, stored.entries.front().reference, 0), c.amount);
  }
}

TEST_F(ItemValueTest, NothingLeftRemovesTheEntry) {
  ReceiptModel m = Model(kCases[0]);
  AddEntry(m, kRegisterKind, 600, "2", 200.00, 0);
  EXPECT_DOUBLE_EQ(ItemValue(m, 600, "0", 0, true), 0);
  EXPECT_FALSE(HasEntry(m, 600));
  EXPECT_DOUBLE_EQ(ItemValue(m, 600, "1", 0, false), 100.00);  // not entered
  EXPECT_FALSE(HasEntry(m, 600));
  EXPECT_DOUBLE_EQ(ComputeItemValue(m, 999, "1", 0), 0);  // no such item
}

}  // namespace
}  // namespace tv
