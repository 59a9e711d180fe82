// The amounts the payment guides take from the stored receipts of the
// employer's workers, December with month 13.
#include "payroll/guide_amounts.h"

#include <gtest/gtest.h>

#include "payroll/receipt/receipt_file.h"
#include "store/data_folder.h"
#include "tests/payroll/file_bytes.h"
#include "tests/print/stored_receipt_records.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {
namespace {

class Guides : public HeadlessTest {};

// Codes from 500 to 699 are entered as deductions, and every other code as an earning.
std::string Receipt(const char* worker, int type,
                    std::initializer_list<std::pair<int, double>> entries) {
  StoredReceipt r;
  r.workerKey = worker;
  r.type = type;
  for (const auto& [code, amount] : entries) {
    r.entries.push_back({});
    r.entries.back().code = code;
    r.entries.back().kind = code >= 500 && code < 700 ? kDeduction : kEarning;
    r.entries.back().amount = amount;
  }
  return ReceiptRecord(r);
}

TEST_F(Guides, TheEmployersFinalReceiptsOfTheCompetenceAndMonth13InDecember) {
  WriteFileBytes(kWorkerFile, WorkerOf("00001", "Ana", "001") + WorkerOf("00002", "Bia", "002") +
                                  WorkerOf("00003", "Caio", "001"));
  ASSERT_TRUE(MakePeriodFolders());
  WriteFileBytes(ReceiptFileName({1, 12, 2024}),
                 Receipt("00001", 0, {{1, 2000}, {500, 150.5}, {540, 10.25}}) +
                     Receipt("00002", 0, {{1, 9000}, {500, 900}}) +  // another employer
                     Receipt("00003", 2, {{325, 800}}) +             // an advance
                     Receipt("00003", 0, {{1, 1500}, {30, 100}, {501, 120}}));
  WriteFileBytes(ReceiptFileName({1, 13, 2024}), Receipt("00001", 0, {{340, 2000}, {541, 5}}));
  const GuideAmounts a = ReadGuideAmounts("001", {1, 12, 2024});
  // Only the type-0 receipts of employer 001's workers count, in December plus month 13: 2000 +
  // 1500 + 100 + 2000 = 5600.
  EXPECT_DOUBLE_EQ(a.remuneration, 2000 + 1500 + 100 + 2000);
  // Codes 500 and 501 add up as workers' INSS, and codes 540 and 541 as IRRF.
  EXPECT_DOUBLE_EQ(a.workersInss, 150.5 + 120);
  EXPECT_DOUBLE_EQ(a.irrf, 10.25 + 5);
  // A competence with no receipts written gives zero rather than failing.
  EXPECT_DOUBLE_EQ(ReadGuideAmounts("001", {1, 11, 2024}).remuneration, 0);
  // At one percent, 5600.5 gives 56.005, which is expected as 56.01.
  EXPECT_DOUBLE_EQ(PayrollPis(5600.5), 56.01);
}

}  // namespace
}  // namespace tv::test
