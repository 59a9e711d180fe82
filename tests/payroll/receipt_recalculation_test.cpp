#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "payroll/entry_list.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;

constexpr int kEmployee = 101;

struct Amount {
  int code;
  double amount;
};

struct ReceiptCase {
  const char* name;
  Date competence;
  std::vector<Amount> entries;   // what the clerk enters
  std::vector<Amount> computed;  // computed entries; 0: none
  double earnings, deductions, net, fgts;
  int children = 0;
  int roundingOption = 0;
  int dsrOption = 0;
  std::vector<Amount> previous = {};
};

// Amounts checked by hand against the published tables of each year.
const ReceiptCase kCases[] = {
    // INSS 2025: 1518,00 x 7,5 % = 113,85; 1275,88 x 9 % = 114,82; 206,12 x 12 % = 24,73;
    // 253,40. IRRF up to 04/2025: the simplified discount 564,80 beats the INSS;
    // 3000,00 - 564,80 = 2435,20 x 7,5 % - 169,44 = 13,20. FGTS 8 % = 240,00.
    {"monthly 3000 in 2025",
     Competence(2025, 3),
     {{1, 3000.00}},
     {{500, 253.40}, {540, 13.20}},
     3000.00,
     266.60,
     2733.40,
     240.00},
    // INSS up to the ceiling 8157,41: 113,85 + 114,82 + 1396,95 x 12 % = 167,63 +
    // 3966,58 x 14 % = 555,32; 951,62. IRRF: the INSS beats the simplified discount;
    // 10000,00 - 951,62 = 9048,38 x 27,5 % - 896,00 = 1592,30.
    {"monthly 10000 at the ceiling",
     Competence(2025, 3),
     {{1, 10000.00}},
     {{500, 951.62}, {540, 1592.30}},
     10000.00,
     2543.92,
     7456.08,
     800.00},
    // INSS 2026: 1621,00 x 7,5 % = 121,57; 1281,84 x 9 % = 115,36; 1451,43 x 12 % =
    // 174,17; 445,73 x 14 % = 62,40; 473,50. IRRF by the table alone: 4800,00 -
    // 607,20 = 4192,80 x 22,5 % - 675,49 = 267,89; gross up to 5000,00 pays none.
    {"2026 rule, 4800 pays no IRRF",
     Competence(2026, 3),
     {{1, 4800.00}},
     {{500, 473.50}, {540, 0}},
     4800.00,
     473.50,
     4326.50,
     384.00},
    // INSS 2026: 121,57 + 115,36 + 174,17 + 1645,73 x 14 % = 230,40; 641,50. IRRF:
    // 6000,00 - 641,50 = 5358,50 x 27,5 % - 908,73 = 564,86, less the reduction
    // 978,62 - 0,133145 x 6000,00 = 179,75: 385,11.
    {"2026 reduction at 6000",
     Competence(2026, 3),
     {{1, 6000.00}},
     {{500, 641.50}, {540, 385.11}},
     6000.00,
     1026.61,
     4973.39,
     480.00},
    // 1800,00 is below the 2025 limit of 1906,04: two quotas of 65,00. INSS: 113,85 +
    // 282,00 x 9 % = 25,38; 139,23. No IRRF, no FGTS on the allowance.
    {"two children under the family allowance limit",
     Competence(2025, 3),
     {{1, 1800.00}},
     {{251, 130.00}, {500, 139.23}, {540, 0}},
     1930.00,
     139.23,
     1790.77,
     144.00,
     2},
    // January 2025: 4 Sundays and 1 January off, 26 working days; 520,00 x 5/26 =
    // 100,00 of DSR reflex, which enters the bases: 2620,00. INSS: 113,85 + 1102,00 x
    // 9 % = 99,18; 213,03. IRRF: 2620,00 - 564,80 is below 2259,20.
    {"DSR reflex of overtime",
     Competence(2025, 1),
     {{1, 2000.00}, {30, 520.00}},
     {{25, 100.00}, {500, 213.03}, {540, 0}},
     2620.00,
     213.03,
     2406.97,
     209.60,
     0,
     0,
     1},
    // INSS on 1000,00: 75,00; 1000,00 - 75,00 - 1200,00 = -275,00.
    {"deductions above the earnings",
     Competence(2025, 3),
     {{1, 1000.00}, {581, 1200.00}},
     {{500, 75.00}, {996, 275.00}},
     1275.00,
     1275.00,
     0.00,
     80.00},
    // An exempt allowance without INSS: only the rounding up to 1235,00.
    {"net rounded up",
     Competence(2025, 3),
     {{310, 1234.01}},
     {{500, 0}, {994, 0.99}},
     1235.00,
     0.00,
     1235.00,
     0.00,
     0,
     1},
    // December: the thirteenth salary's first 2500,00 (INSS 113,85 + 982,00 x 9 % =
    // 202,23) was paid on month 13. INSS on the whole 5000,00: 113,85 + 114,82 +
    // 167,63 + 809,17 x 14 % = 113,28; 509,58 - 202,23 = 307,35. IRRF on 5000,00: the
    // INSS 509,58 loses to the simplified 607,20; 4392,80 x 22,5 % - 675,49 = 312,89.
    // The salary: INSS 253,40, IRRF 0 (3000,00 - 607,20 is below 2428,80).
    {"December thirteenth with the part paid before",
     Competence(2025, 12),
     {{1, 3000.00}, {340, 2500.00}},
     {{500, 253.40}, {501, 307.35}, {540, 0}, {541, 312.89}},
     5500.00,
     873.64,
     4626.36,
     440.00,
     0,
     0,
     0,
     {{340, 2500.00}, {501, 202.23}}},
};

class ReceiptRecalculation : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    test::CopyShipped("F31R0.DA2", kPayItemFile);
    items_ = LoadPayItemCatalog();
    ASSERT_FALSE(items_.empty());
  }

  ReceiptModel Receipt(const ReceiptCase& c) const {
    ReceiptModel m;
    m.items = &items_;
    m.context.competence = c.competence;
    m.context.category = kEmployee;
    m.context.children = c.children;
    m.context.roundingOption = c.roundingOption;
    m.context.dsrOption = c.dsrOption;
    for (const Amount& a : c.entries) AddEntry(m, kRegisterKind, a.code, "", a.amount, 0);
    for (const Amount& a : c.previous) m.previous.byCode[a.code] = a.amount;
    return m;
  }

  PayItemCatalog items_;
};

TEST_F(ReceiptRecalculation, HandCheckedReceipts) {
  for (const ReceiptCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ReceiptModel m = Receipt(c);
    RecalculateReceipt(m, kRecalculate);
    for (const Amount& a : c.computed) {
      SCOPED_TRACE(a.code);
      EXPECT_DOUBLE_EQ(EntryAmount(m, a.code), a.amount);
    }
    EXPECT_DOUBLE_EQ(m.totals.earnings, c.earnings);
    EXPECT_DOUBLE_EQ(m.totals.deductions, c.deductions);
    EXPECT_DOUBLE_EQ(m.totals.net, c.net);
    EXPECT_DOUBLE_EQ(m.totals.fgts, c.fgts);

    // A second run over its own result changes nothing.
    const std::vector<ReceiptEntry> first = m.entries;
    RecalculateReceipt(m, kRecalculate);
    ASSERT_EQ(m.entries.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(m.entries[i].code, first[i].code);
      EXPECT_DOUBLE_EQ(m.entries[i].amount, first[i].amount);
    }
  }
}

TEST_F(ReceiptRecalculation, ModesAndTheAutomaticSetting) {
  ReceiptModel m = Receipt(kCases[0]);
  RecalculateReceipt(m, kRefreshTotals);
  EXPECT_EQ(m.entries.size(), 1u);
  EXPECT_DOUBLE_EQ(m.totals.net, 3000.00);

  m.context.automatic = false;
  RecalculateReceipt(m, kRecalculate);
  EXPECT_EQ(m.entries.size(), 1u);
  RecalculateReceipt(m, kInssOnly);  // whatever the setting
  EXPECT_DOUBLE_EQ(EntryAmount(m, 500), 253.40);
  EXPECT_DOUBLE_EQ(EntryAmount(m, 540), 0);
  EXPECT_DOUBLE_EQ(m.totals.net, 2746.60);
}

TEST_F(ReceiptRecalculation, ComputedEntriesFollowTheirInputs) {
  ReceiptModel m = Receipt(kCases[6]);  // deductions above the earnings
  RecalculateReceipt(m, kRecalculate);
  ASSERT_DOUBLE_EQ(EntryAmount(m, 996), 275.00);
  RemoveEntry(m, 581);  // the negative net is gone, and its 996 with it
  RecalculateReceipt(m, kRecalculate);
  EXPECT_FALSE(HasEntry(m, 996));
  EXPECT_DOUBLE_EQ(m.totals.net, 925.00);

  // Another employment already taxed 8157,41: no INSS here.
  AddEntry(m, kRegisterKind, 962, "", 8157.41, 0);
  RecalculateReceipt(m, kRecalculate);
  EXPECT_FALSE(HasEntry(m, 500));
  EXPECT_DOUBLE_EQ(m.totals.inssBase, 1000.00);
}

TEST_F(ReceiptRecalculation, EntriesOfTheModel) {
  ReceiptModel m = Receipt(kCases[0]);
  EXPECT_TRUE(AddEntry(m, kRegisterKind, 1, "", 3100.004, 0));  // replaces, rounded
  EXPECT_TRUE(AddEntry(m, kRegisterKind, 676, "A1", 100.00, 0));
  EXPECT_TRUE(AddEntry(m, kRegisterKind, 676, "B2", 50.00, 0));  // one entry per loan
  EXPECT_TRUE(AddEntry(m, kRegisterKind, 676, "A1", 120.00, 0));
  EXPECT_FALSE(AddEntry(m, kRegisterKind, 1, "", 1e12, 0));  // above what is stored: kept
  ASSERT_EQ(m.entries.size(), 3u);
  EXPECT_DOUBLE_EQ(EntryAmount(m, 1), 3100.00);
  EXPECT_EQ(m.entries[0].flags.inssWorker, '1');
  EXPECT_EQ(m.entries[0].description, "Salário");
  EXPECT_EQ(m.entries[1].kind, kDeduction);
  EXPECT_EQ(m.entries[2].reference, "A1");
  EXPECT_DOUBLE_EQ(m.entries[2].amount, 120.00);

  EXPECT_FALSE(AddEntry(m, kRegisterKind, 1, "", 0, 0));  // an amount of 0 removes it
  EXPECT_FALSE(HasEntry(m, 1));
  RemoveEntry(m, 676);  // every loan
  EXPECT_TRUE(m.entries.empty());

  AddEntry(m, kEarning, 999, "", 10.00, 0);  // no such item: no incidences
  EXPECT_EQ(m.entries[0].flags, IncidenceFlags{});
}

}  // namespace
}  // namespace tv
