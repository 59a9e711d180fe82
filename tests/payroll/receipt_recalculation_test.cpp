#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "payroll/entry_list.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/payroll_loans.h"
#include "payroll/receipt/previous_amounts.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/stored_entries.h"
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

// A receipt of the worker stored in another competence.
struct Stored {
  Date competence;
  std::vector<Amount> entries;
  Date paid = {};
  int type = kFinalReceipt;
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
  std::vector<Stored> history = {};
  // What the case adds to the worker and the entries computed before.
  void (*setup)(ReceiptModel&) = nullptr;
};

AlimonyRecord MonthlyAlimony(double percentage) {
  AlimonyRecord a;
  a.percentage = percentage;
  a.groups[kMonthlyAlimony] = true;
  return a;
}

WorkerLoan Loan(const char* code, double instalment, double percentage = 0, double balance = 0) {
  return WorkerLoan{code, instalment, percentage, balance};
}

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
    // INSS 951,62 as above; 30 % of the net, IRRF 27,5 % - 896,00 on 10000,00 - INSS -
    // alimony. Round 1: 9048,38 x 30 % = 2714,51, IRRF 845,81; round 2: 2460,77, 915,59;
    // then 2439,84, 921,35; 2438,11, 921,82; 2437,97, 921,86; 2437,96, 921,87;
    // 2437,95, 921,87 and 2437,95 again.
    {"alimony of 30 % of the net",
     Competence(2025, 3),
     {{1, 10000.00}},
     {{500, 951.62}, {560, 2437.95}, {540, 921.87}},
     10000.00,
     4311.44,
     5688.56,
     800.00,
     0,
     0,
     0,
     {},
     {},
     [](ReceiptModel& m) { m.context.alimony = {MonthlyAlimony(30)}; }},
    // Margin 3000,00 - 253,40 - 13,20 = 2733,40; 35 % = 956,69: 600,00 whole,
    // 356,69 of the 500,00, nothing of the 200,00.
    {"three loans over the margin",
     Competence(2025, 3),
     {{1, 3000.00}},
     {{500, 253.40}, {540, 13.20}, {676, 600.00}},
     3000.00,
     1223.29,
     1776.71,
     240.00,
     0,
     0,
     0,
     {},
     {},
     [](ReceiptModel& m) {
       m.context.loans = {Loan("00001", 600), Loan("00002", 500), Loan("00003", 200)};
     }},
    // 176:30 hours of 20,00 = 3530,00; 10:30 overtime hours of a 220-hour month at
    // 1,5: 20,00 x 220 x 1,5 x 10,5 / 220 = 315,00. INSS 113,85 + 114,82 + 1051,12 x
    // 12 % = 126,13; 354,80. IRRF: the simplified 564,80; 3280,20 x 15 % - 381,44.
    {"hourly worker",
     Competence(2025, 3),
     {},
     {{1, 3530.00}, {30, 315.00}, {500, 354.80}, {540, 110.59}},
     3845.00,
     465.39,
     3379.61,
     307.60,
     0,
     0,
     0,
     {},
     {},
     [](ReceiptModel& m) {
       m.context.salaryUnit = kHourlySalary;
       m.context.baseSalary = 20.00;
       m.context.weeklyHours = 44;
       ItemValue(m, 1, "176:30", 0, true);
       ItemValue(m, 30, "10:30", 0, true);
     }},
    // Admitted on 16/01 of a 31-day month: 16 days, 16/30. Danger premium 30 % of
    // 3000,00 x 16/30 = 480,00 beside the 1600,00 of salary. INSS 113,85 + 562,00 x
    // 9 % = 50,58.
    {"admitted on the 16th",
     Competence(2025, 1),
     {{1, 1600.00}},
     {{92, 480.00}, {500, 164.43}, {540, 0}},
     2080.00,
     164.43,
     1915.57,
     166.40,
     0,
     0,
     0,
     {},
     {},
     [](ReceiptModel& m) {
       m.context.baseSalary = 3000.00;
       m.context.admission = Date{16, 1, 2025};
       ItemValue(m, 92, "30", 0, true);
     }},
    // PLR: 8000,00 in February paid 8000,00 x 7,5 % - 573,06 = 26,94; now 10000,00 in
    // the year: 10000,00 x 15 % - 1317,23 = 182,77, less the 26,94.
    {"PLR with the year's earlier receipts",
     Competence(2025, 3),
     {{179, 2000.00}},
     {{544, 155.83}, {500, 0}},
     2000.00,
     155.83,
     1844.17,
     0.00,
     0,
     0,
     0,
     {},
     {{Competence(2025, 2), {{179, 8000.00}, {544, 26.94}}},
      {Competence(2024, 12), {{179, 9000.00}, {544, 100.00}}}}},
    // Settling an advance (326) with February's receipt paid on 05/03: IRRF on 1500,00 +
    // 3000,00, the simplified 564,80 beating the INSS 75,00 + 253,40; 3935,20 x 22,5 % -
    // 662,77 = 222,65, less the 13,20 withheld in February.
    {"advance settled with the month before paid in this one",
     Competence(2025, 3),
     {{1, 1000.00}, {326, 500.00}},
     {{500, 75.00}, {540, 209.45}},
     1500.00,
     284.45,
     1215.55,
     80.00,
     0,
     0,
     0,
     {},
     {{Competence(2025, 2), {{1, 3000.00}, {500, 253.40}, {540, 13.20}}, {5, 3, 2025}}}},
    // A vacation of 30 days from 20/01/2025: 357 = 1000,00; 4000,00 of INSS base
    // spread as 1600,00 in January (113,85 + 82,00 x 9 % = 7,38) and 2400,00 in
    // February (113,85 + 882,00 x 9 % = 79,38): 314,46. IRRF: 4000,00 - 564,80 =
    // 3435,20 x 15 % - 381,44. Provision 12 + 18 days of 1500,00 / 30, cut to 35 % of
    // 4000,00 - 314,46 - 133,84 = 3551,70: 1243,10.
    {"vacation over two months",
     Competence(2025, 1),
     {{356, 3000.00}},
     {{357, 1000.00}, {509, 314.46}, {542, 133.84}, {679, 1243.10}, {500, 0}, {502, 0}},
     4000.00,
     1691.40,
     2308.60,
     320.00,
     0,
     0,
     0,
     {},
     {},
     [](ReceiptModel& m) {
       m.context.kind = kVacationCalculation;
       m.context.vacationDays = 30;
       m.context.vacationStart = Date{20, 1, 2025};
       m.context.loans = {Loan("00001", 1500)};
     }},
    // The salary of a month pays the days of the contract in it, a month of
    // 30 days. Admitted on 16/10/2025: 16 of 31 days, 3000,00 x 16 / 30 =
    // 1600,00. INSS 2025: 1518,00 x 7,5 % = 113,85; 82,00 x 9 % = 7,38;
    // 121,23. IRRF: below the exemption of 2428,80. FGTS 8 % = 128,00.
    {"admitted on 16 October",
     Competence(2025, 10),
     {{1, 3000.00}},
     {{1, 1600.00}, {500, 121.23}, {540, 0}},
     1600.00,
     121.23,
     1478.77,
     128.00,
     0,
     0,
     0,
     {},
     {},
     [](ReceiptModel& m) {
       m.context.baseSalary = 3000.00;
       m.context.admission = Date{16, 10, 2025};
       m.entries.front().reference = "1";
     }},
    // A resignation leaving on 14/10/2025: the balance of salary is 14 days,
    // 2400,00 x 14 / 30 = 1120,00; INSS 1120,00 x 7,5 % = 84,00; FGTS 89,60.
    {"termination leaving on 14 October",
     Competence(2025, 10),
     {{1, 2400.00}},
     {{1, 1120.00}, {500, 84.00}, {540, 0}},
     1120.00,
     84.00,
     1036.00,
     89.60,
     0,
     0,
     0,
     {},
     {},
     [](ReceiptModel& m) {
       m.context.kind = kTerminationCalculation;
       m.context.baseSalary = 2400.00;
       m.context.leaving = Date{14, 10, 2025};
       m.entries.front().reference = "1";
     }},
    // Five days of unpaid leave in March (31 days) leave 26 paid days:
    // 3000,00 x 26 / 30 = 2600,00. INSS: 113,85 + 1082,00 x 9 % = 97,38;
    // 211,23. IRRF: 2600,00 - 564,80 = 2035,20, exempt. FGTS 208,00.
    {"five days of unpaid leave",
     Competence(2025, 3),
     {{1, 3000.00}},
     {{1, 2600.00}, {500, 211.23}, {540, 0}},
     2600.00,
     211.23,
     2388.77,
     208.00,
     0,
     0,
     0,
     {},
     {},
     [](ReceiptModel& m) {
       m.context.baseSalary = 3000.00;
       m.context.leave.absence = 5;
       m.entries.front().reference = "1";
     }},
    // Before 12 comes 13, whose 996 and 994 are carried (not November's).
    // 3000,00 - 253,40 - 50,00 - 0,40 = 2696,20, rounded up by 0,80.
    {"negative net and rounding carried from month 13",
     Competence(2025, 12),
     {{1, 3000.00}},
     {{990, 50.00}, {988, 0.40}, {500, 253.40}, {540, 0}, {994, 0.80}},
     3000.80,
     303.80,
     2697.00,
     240.00,
     0,
     1,
     0,
     {},
     {{Competence(2025, 13), {{996, 50.00}, {994, 0.40}}},
      {Competence(2025, 11), {{996, 99.99}}}},
     [](ReceiptModel& m) { CarryPreviousNet(m); }},
};

const ReceiptCase& CaseNamed(const std::string& name) {
  for (const ReceiptCase& c : kCases)
    if (name == c.name) return c;
  throw std::invalid_argument(name);
}

class ReceiptRecalculation : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    test::CopyShipped("F31R0.DA2", kPayItemFile);
    items_ = LoadPayItemCatalog();
    ASSERT_FALSE(items_.empty());
  }

  ReceiptModel Receipt(const ReceiptCase& c) {
    ReceiptModel m;
    m.items = &items_;
    m.context.competence = c.competence;
    m.context.category = kEmployee;
    m.context.workerKey = kWorker;
    m.context.children = c.children;
    m.context.roundingOption = c.roundingOption;
    m.context.dsrOption = c.dsrOption;
    for (const Amount& a : c.entries) AddEntry(m, kRegisterKind, a.code, "", a.amount, 0);
    for (const Amount& a : c.previous) m.previous.byCode[a.code] = a.amount;
    if (!c.history.empty()) {
      history_ = ReceiptHistory();
      for (const Stored& s : c.history) {
        StoredReceipt r;
        r.workerKey = kWorker;
        r.type = s.type;
        r.paymentDate = s.paid;
        for (const Amount& a : s.entries) {
          ReceiptEntry e;
          e.code = a.code;
          e.kind = KindFromRegister(items_.at(a.code)[kFieldKind]);
          e.amount = a.amount;
          r.entries.push_back(e);
        }
        history_.Put(s.competence, r);
      }
      m.history = &history_;
    }
    if (c.setup) c.setup(m);
    return m;
  }

  // Recalculates the case's receipt: its computed entries and totals, and a
  // second run over its own result that changes nothing.
  void ExpectReceipt(const ReceiptCase& c) {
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

    const std::vector<ReceiptEntry> first = m.entries;
    RecalculateReceipt(m, kRecalculate);
    ASSERT_EQ(m.entries.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(m.entries[i].code, first[i].code);
      EXPECT_DOUBLE_EQ(m.entries[i].amount, first[i].amount);
    }
  }

  static constexpr const char* kWorker = "00001";
  PayItemCatalog items_;
  ReceiptHistory history_;
};

TEST_F(ReceiptRecalculation, HandCheckedReceipts) {
  for (const ReceiptCase& c : kCases) ExpectReceipt(c);
}

TEST_F(ReceiptRecalculation, PreviousThirteenthFromTheStoredMonth13) {
  ReceiptCase c = CaseNamed("December thirteenth with the part paid before");
  c.name = "the part paid before read from the month-13 receipt";
  c.history = {{Competence(2025, 13), c.previous}};
  c.previous = {};
  ExpectReceipt(c);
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

std::vector<std::pair<std::string, double>> Loans(const ReceiptModel& m) {
  std::vector<std::pair<std::string, double>> loans;
  for (const ReceiptEntry& e : m.entries)
    if (e.code == kLoanItem) loans.emplace_back(e.reference + (e.partial ? "*" : ""), e.amount);
  return loans;
}

TEST_F(ReceiptRecalculation, LoansWithinTheMargin) {
  ReceiptModel m = Receipt(CaseNamed("three loans over the margin"));
  RecalculateReceipt(m, kRecalculate);
  using Rows = std::vector<std::pair<std::string, double>>;
  EXPECT_EQ(Loans(m), (Rows{{"00001", 600.00}, {"00002*", 356.69}}));

  // The mark is kept with the stored receipt.
  const EntryBlock stored = ReadEntries(WriteEntries({0, m.entries}), 0);
  ASSERT_EQ(stored.entries.size(), m.entries.size());
  for (size_t i = 0; i < stored.entries.size(); ++i)
    EXPECT_EQ(stored.entries[i].partial, m.entries[i].partial);

  // Leaving from 23/07/2026: a share of the margin, at most the balance. INSS 2026 on
  // 3000,00: 121,57 + 115,36 + 97,16 x 12 % = 11,65; margin 2751,42.
  m.context.competence = Competence(2026, 7);
  m.context.leaving = Date{31, 7, 2026};
  m.context.loans = {Loan("00001", 600, 35, 5000), Loan("00002", 500, 10, 100),
                     Loan("00003", 200, 5, 0)};
  RecalculateReceipt(m, kRecalculate);
  EXPECT_EQ(Loans(m), (Rows{{"00001", 962.99}, {"00002", 100.00}}));
  m.context.leaving = Date{22, 7, 2026};  // before the rule: the instalments up to 963,00
  RecalculateReceipt(m, kRecalculate);
  EXPECT_EQ(Loans(m), (Rows{{"00001", 600.00}, {"00002*", 363.00}}));
}

TEST_F(ReceiptRecalculation, PayrollCompetenceOrder) {
  const std::pair<Date, Date> kOrder[] = {
      {Competence(2025, 1), Competence(2024, 12)},
      {Competence(2025, 5), Competence(2025, 4)},
      {Competence(2025, 12), Competence(2025, 13)},
      {Competence(2025, 13), Competence(2025, 11)},
  };
  for (const auto& [competence, before] : kOrder)
    EXPECT_EQ(PreviousPayrollCompetence(competence), before) << FormatCompetence(competence);
}

}  // namespace
}  // namespace tv
