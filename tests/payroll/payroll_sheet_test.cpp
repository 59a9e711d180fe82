#include "payroll/sheet/payroll_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_type_rules.h"
#include "payroll/sheet/sheet_sources.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "store/data_folder.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/entry_builder.h"
#include "tests/payroll/file_bytes.h"
#include "tests/payroll/payroll_folder.h"
#include "tests/registers/record_builder.h"

namespace tv {
namespace {

using test::Competence;
using test::StoredEntry;

constexpr int kRat = 34, kFpas = 47, kOtherEntities = 49, kCategory = 81;

std::string Employer(const std::string& code, const std::string& taxClass,
                     const std::string& rat, const std::string& fap) {
  return test::BuildRecord(EmployerRegister(), {{kEmployerCode, code},
                                                {kEmployerTaxClass, taxClass},
                                                {kFpas, "515"},
                                                {kOtherEntities, "0115"},
                                                {kRat, rat},
                                                {kEmployerFap, fap}});
}

std::string Worker(const std::string& code, const std::string& employer,
                   const std::string& category) {
  return test::BuildRecord(WorkerRegister(), {{kWorkerCode, code},
                                              {kWorkerName, "TRABALHADOR " + code},
                                              {kWorkerEmployer, employer},
                                              {kCategory, category}});
}

StoredReceipt Receipt(const std::string& worker, int type, std::vector<ReceiptEntry> entries) {
  StoredReceipt r;
  r.workerKey = worker;
  r.type = type;
  r.entries = std::move(entries);
  return r;
}

TEST(EmployerChargesTest, RatesByClassificationFpasAndOtherEntities) {
  struct Case {
    ChargeSettings settings;
    double inss, rat, others, pis;
  } cases[] = {
      // FPAS 507, code 0079: salário-educação 2,5 + INCRA 0,2 + SENAI 1,0 +
      // SESI 1,5 + SEBRAE 0,6 = 5,8; RAT 3 x FAP 1,2345 = 3,7035.
      {{99, 507, 79, 3, 1.2345, false}, 20, 3.7035, 5.8, 0},
      // Banks (FPAS 736): 22,5 %; code 0003 = 2,7.
      {{99, 736, 3, 1, 1, false}, 22.5, 1, 2.7, 0},
      // Simples Nacional with the contribution replaced: nothing.
      {{1, 515, 115, 2, 1, false}, 0, 0, 0, 0},
      // Simples annex IV and the mixed classification: no other entities.
      {{2, 515, 115, 2, 1, false}, 20, 2, 0, 0},
      {{3, 515, 115, 2, 1, false}, 20, 2, 0, 0},
      // MEI: 3 % and nothing else.
      {{4, 515, 115, 2, 1, false}, 3, 0, 0, 0},
      // A non-profit entity with PIS on the payroll; a FAP out of range
      // counts as 1, a RAT out of range as none.
      {{99, 639, 0, 2, 2.5, true}, 20, 2, 0, 1},
      {{99, 639, 0, 4, 1, true}, 20, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const ChargeRates r = RatesFor(c.settings);
    EXPECT_DOUBLE_EQ(r.inss, c.inss) << c.settings.classTrib << " " << c.settings.fpas;
    EXPECT_DOUBLE_EQ(r.rat, c.rat) << c.settings.classTrib << " " << c.settings.fpas;
    EXPECT_DOUBLE_EQ(r.otherEntities, c.others) << c.settings.classTrib;
    EXPECT_DOUBLE_EQ(r.pis, c.pis) << c.settings.fpas;
  }
  // PIS: 1 % of 12.345,67 = 123,4567, rounded to 123,46.
  EXPECT_DOUBLE_EQ(ComputeEmployerCharges({99, 639, 0, 2, 1, true}, 0, 12345.67, 0, 0).pis,
                   123.46);
}

class PayrollSheetTest : public test::PayrollFolderTest {
 protected:
  void SetUp() override {
    PayrollFolderTest::SetUp();
    // 00001: FPAS 515 with the other entities 0115 (salário-educação 2,5,
    // INCRA 0,2, SENAC 1,0, SESC 1,5, SEBRAE 0,6 = 5,8 %), RAT 2 % x FAP 0,5.
    // 00002: Simples Nacional, annex IV (classification 02): no other
    // entities, RAT 3 % x FAP 1,2.
    test::WriteFileBytes(kEmployerFile,
                         Employer("00001", "99", "2", "0,5000") + Employer("00002", "02", "3", "1,2000"));
  }

  void WriteWorkers(const std::string& records) { test::WriteFileBytes(kWorkerFile, records); }

  PayrollSheet Sheet(long employer, const std::string& key, const std::vector<Date>& competences) {
    PayrollSheet sheet;
    EXPECT_TRUE(ReadPayrollSheet(nullptr, employer, key, competences, sheet));
    return sheet;
  }
};

TEST_F(PayrollSheetTest, EmployerChargesWithAndWithoutOtherEntities) {
  // Each employer: a worker earning 3.000,00 and an apprentice (category
  // 103) earning 1.000,00; the employer INSS base is 4.000,00.
  WriteWorkers(Worker("00001", "00001", "101") + Worker("00002", "00001", "103") +
               Worker("00003", "00002", "101") + Worker("00004", "00002", "103"));
  const Date march = Competence(2025, 3);
  for (const char* w : {"00001", "00003"})
    ASSERT_TRUE(WriteReceipt(nullptr, march,
                             Receipt(w, kFinalReceipt, {StoredEntry(kEarning, 1, "30", 3000),
                                                        StoredEntry(kDeduction, 500, "", 253.41)})));
  for (const char* w : {"00002", "00004"})
    ASSERT_TRUE(WriteReceipt(nullptr, march,
                             Receipt(w, kFinalReceipt, {StoredEntry(kEarning, 1, "30", 1000),
                                                        StoredEntry(kDeduction, 500, "", 75)})));

  // 00001: INSS 20 % = 800,00; RAT 2 x 0,5 = 1 % = 40,00; other entities
  // 5,8 % = 232,00; FGTS 8 % of 3.000,00 = 240,00 and 2 % of 1.000,00 = 20,00.
  const PayrollSheet a = Sheet(0, "00001", {march});
  EXPECT_DOUBLE_EQ(a.charges.inssBase, 4000);
  EXPECT_DOUBLE_EQ(a.charges.inss, 800);
  EXPECT_DOUBLE_EQ(a.charges.rates.rat, 1);
  EXPECT_DOUBLE_EQ(a.charges.rat, 40);
  EXPECT_DOUBLE_EQ(a.charges.rates.otherEntities, 5.8);
  EXPECT_DOUBLE_EQ(a.charges.otherEntities, 232);
  EXPECT_DOUBLE_EQ(a.charges.fgts8, 240);
  EXPECT_DOUBLE_EQ(a.charges.fgts2, 20);
  EXPECT_DOUBLE_EQ(a.charges.Total(), 1332);

  // 00002: INSS 20 % = 800,00; RAT 3 x 1,2 = 3,6 % = 144,00; no other
  // entities; the same FGTS.
  const PayrollSheet b = Sheet(1, "00002", {march});
  EXPECT_DOUBLE_EQ(b.charges.inss, 800);
  EXPECT_DOUBLE_EQ(b.charges.rat, 144);
  EXPECT_DOUBLE_EQ(b.charges.otherEntities, 0);
  EXPECT_DOUBLE_EQ(b.charges.fgts8 + b.charges.fgts2, 260);

  // Both read together give the same sheets.
  std::vector<PayrollSheet> both;
  ASSERT_TRUE(ReadPayrollSheets(nullptr, {{0, "00001"}, {1, "00002"}}, {march}, both));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_DOUBLE_EQ(both[0].charges.Total(), a.charges.Total());
  EXPECT_DOUBLE_EQ(both[1].charges.Total(), b.charges.Total());
  EXPECT_EQ(both[1].receipts.size(), 2u);
  EXPECT_EQ(both[1].receipts[0].worker.key, "00003");

  // The chart's twelve months up to March: only March has receipts.
  std::vector<MonthTotals> months;
  ASSERT_TRUE(ReadMonthlyTotals(nullptr, {0, "00001"}, march, months));
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months.front().month, (Date{1, 4, 2024}));
  EXPECT_DOUBLE_EQ(months.front().gross, 0);
  EXPECT_EQ(months.back().month, march);
  EXPECT_DOUBLE_EQ(months.back().gross, 4000);
  EXPECT_DOUBLE_EQ(months.back().net, 4000 - 328.41);
  EXPECT_DOUBLE_EQ(months.back().charges, 1332);

}

TEST_F(PayrollSheetTest, TotalsEqualTheSumsOfTheReceipts) {
  // Twenty workers of 00001 (every fifth an apprentice) and one of 00002,
  // three months of final receipts, plus salary advances the sheet leaves
  // out.
  std::string workers;
  for (int i = 1; i <= 20; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "%05d", i);
    workers += Worker(code, "00001", i % 5 ? "101" : "103");
  }
  WriteWorkers(workers + Worker("00099", "00002", "101"));
  std::map<int, double> expected;
  double earnings = 0, deductions = 0;
  int receipts = 0;
  const std::vector<Date> months = {Competence(2025, 1), Competence(2025, 2), Competence(2025, 3)};
  for (const Date& month : months) {
    for (int i = 1; i <= 21; ++i) {
      char code[8];
      std::snprintf(code, sizeof code, "%05d", i == 21 ? 99 : i);
      const double salary = 1500 + 37.25 * i + month.month;
      std::vector<ReceiptEntry> entries = {StoredEntry(kEarning, 1, "30", salary),
                                           StoredEntry(kDeduction, 500, "", salary * 0.075),
                                           StoredEntry(kDeduction, 628, "", i % 3 ? 90.5 : 0)};
      if (i % 4 == 0) entries.push_back(StoredEntry(kEarning, 250, "10", 123.45));
      entries.erase(std::remove_if(entries.begin(), entries.end(),
                                   [](const ReceiptEntry& e) { return e.amount <= 0; }),
                    entries.end());
      for (ReceiptEntry& e : entries) e.amount = std::round(e.amount * 100) / 100;
      ASSERT_TRUE(WriteReceipt(nullptr, month, Receipt(code, kFinalReceipt, entries)));
      ASSERT_TRUE(WriteReceipt(
          nullptr, month,
          Receipt(code, kSalaryAdvanceReceipt, {StoredEntry(kEarning, 1, "40", 600)})));
      if (i == 21) continue;
      ++receipts;
      for (const ReceiptEntry& e : entries) {
        expected[e.code] += e.amount;
        (e.kind == kEarning ? earnings : deductions) += e.amount;
      }
    }
  }
  const PayrollSheet sheet = Sheet(0, "00001", months);
  ASSERT_EQ(sheet.receipts.size(), static_cast<size_t>(receipts));
  ASSERT_EQ(sheet.items.size(), expected.size());
  for (const auto& [code, amount] : expected) EXPECT_NEAR(sheet.items.at(code).amount, amount, 0.001) << code;
  EXPECT_NEAR(sheet.earnings, earnings, 0.001);
  EXPECT_NEAR(sheet.deductions, deductions, 0.001);
  EXPECT_NEAR(sheet.net, earnings - deductions, 0.001);
  double nets = 0;
  for (const WorkerSheet& w : sheet.receipts) nets += w.totals.net;
  EXPECT_NEAR(sheet.net, nets, 0.001);
  EXPECT_EQ(sheet.items.at(1).receipts, receipts);
}

TEST_F(PayrollSheetTest, AReceiptFileOfPartialRecordsIsRefused) {
  WriteWorkers(Worker("00001", "00001", "101"));
  const Date march = Competence(2025, 3);
  ASSERT_TRUE(WriteReceipt(nullptr, march,
                           Receipt("00001", kFinalReceipt, {StoredEntry(kEarning, 1, "30", 3000)})));
  test::WriteFileBytes(ReceiptFileName(march), test::FileBytes(ReceiptFileName(march)) + "x");
  PayrollSheet sheet;
  EXPECT_FALSE(ReadPayrollSheet(nullptr, 0, "00001", {march}, sheet));
  EXPECT_TRUE(sheet.receipts.empty());
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
}  // namespace tv
