#include <gtest/gtest.h>

#include "payroll/receipt/receipt_file.h"
#include "payroll/termination/termination_dialog.h"
#include "payroll/vacation/vacation_dialog.h"
#include "payroll/vacation/vacation_file.h"
#include "registers/loan_register.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "tests/payroll/file_bytes.h"
#include "tests/payroll/payroll_folder.h"
#include "tests/payroll/worker_register_records.h"
#include "tests/registers/record_builder.h"
#include "text/numbers.h"

namespace tv {
namespace {

long NumberOne() { return 1; }

class VacationDialogsTest : public test::PayrollFolderTest {
 protected:
  void SetUp() override {
    PayrollFolderTest::SetUp();
    resources::RegisterDialogs();
    test::WriteFileBytes(kWorkerFile,
                         test::BuildRecord(WorkerRegister(), {{kWorkerCode, "00001"},
                                                              {kWorkerName, "ANA"},
                                                              {kWorkerEmployer, "00001"},
                                                              {kWorkerAdmissionDate, "01/01/2024"},
                                                              {kWorkerVacationStart, "01/01/2024"},
                                                              {kWorkerLeavingDate, "14/03/2025"},
                                                              {kWorkerLeavingCause, "02"},
                                                              {kWorkerNoticeDate, "14/03/2025"},
                                                              {kWorkerNoticeOption, "2"},
                                                              {81, "101"},
                                                              {kWorkerSalaryType, "1"},
                                                              {kWorkerBaseSalary, "3.000,00"}}));
    s_.selectedEmployer = "00001";
    s_.selectedRecord = 0;
    s_.workingDate = Date{1, 1, 2025};
  }

  double StoredAmount(const Date& competence, int code) {
    StoredReceipt r;
    bool found = false;
    ReadReceipt(nullptr, competence, "00001", kFinalReceipt, r, found);
    for (const ReceiptEntry& e : r.entries)
      if (e.code == code) return e.amount;
    return 0;
  }

  Session s_;
};

TEST_F(VacationDialogsTest, VacationProposesTheEntitledDaysAndSaves) {
  VacationSaveOptions options;
  options.nextNumber = NumberOne;
  Script(
      "choose 101 00001\nexpect-control 112 01/01/2024\nexpect-control 113 31/12/2024\n"
      "expect-control 115 30\nexpect-control 120 30\nexpect-control 122 3.000,00\n"
      "set 110 20/01/2025\nleave 110\nset 115 20\nleave 115\nset 116 10\nleave 116\n"
      "expect-control 111 08/02/2025\nexpect-control 191 4.000,00\n"
      "set 117 18/01/2025\nleave 117\nclick 300\n");
  EXPECT_EQ(RunVacationDialog(nullptr, s_, options), 1);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  EXPECT_EQ(LastBoxText(),
            "Férias salvas com sucesso.\n\n2 recibos de salário atualizados com os dias de férias "
            "no mês.");
  EXPECT_DOUBLE_EQ(StoredAmount(Date{1, 2, 2025}, 356), 800);
}

// A saved vacation opened again shows what was saved: the loan provision
// 679 (180,00 a month: 12 days of January 72,00 + 8 of February 48,00) and
// the vacation INSS 509, not a 502 of a receipt, and the same totals.
TEST_F(VacationDialogsTest, ASavedVacationOpensAsItWasSaved) {
  test::WriteFileBytes(kLoanFile,
                       test::PayrollLoanRecord("00001", "00001", "10/01/2025", "12", "180,00"));
  VacationSaveOptions options;
  options.nextNumber = NumberOne;
  Script(
      "choose 101 00001\nset 110 20/01/2025\nleave 110\nset 115 20\nleave 115\nset 116 10\n"
      "leave 116\nset 117 18/01/2025\nleave 117\nclick 300\n");
  ASSERT_EQ(RunVacationDialog(nullptr, s_, options), 1) << Output();
  const std::vector<StoredVacation> saved = ReadWorkerVacations("00001", 2025, 2025);
  ASSERT_EQ(saved.size(), 1u);
  double earnings = 0, deductions = 0;
  bool provision = false, receiptInss = false;
  for (const ReceiptEntry& e : saved[0].vacation.entries) {
    (EntrySign(e.kind) > 0 ? earnings : deductions) += e.amount;
    provision = provision || (e.code == 679 && e.amount == 120.00);
    receiptInss = receiptInss || e.code == 502;
  }
  EXPECT_TRUE(provision);
  EXPECT_FALSE(receiptInss);

  Script("expect-control 191 " + FormatNumber(earnings, 2) + "\nexpect-control 192 " +
         FormatNumber(deductions, 2) + "\nexpect-control 193 " +
         FormatNumber(earnings - deductions, 2) + "\nclick 2\n");
  RunVacationDialog(nullptr, s_, options, &saved[0]);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

TEST_F(VacationDialogsTest, TerminationCalculatesAndSavesTheLeavingMonth) {
  // "Dias aviso" shows the days the notice counts.
  Script("choose 101 00001\nexpect-control 118 33\nset 117 20/03/2025\nleave 117\nclick 300\n");
  EXPECT_EQ(RunTerminationDialog(nullptr, s_, nullptr), 1);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  EXPECT_EQ(LastBoxText(), "Recibo 03/2025 salvo com sucesso.");
  EXPECT_DOUBLE_EQ(StoredAmount(Date{1, 3, 2025}, 405), 3300);  // 33 days: one full year

  s_.dialogMode = kReopenTerminationCommand;
  Script("choose 101 00001\nexpect-control 116 14/03/2025\nclick 2\n");
  RunTerminationDialog(nullptr, s_, nullptr);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

TEST_F(VacationDialogsTest, ReopeningATerminationNeverSavedCalculatesANewOne) {
  s_.dialogMode = kReopenTerminationCommand;
  Script("choose 101 00001\nclick 2\n");
  RunTerminationDialog(nullptr, s_, nullptr);
  EXPECT_NE(Output().find("[Rescisão] A rescisão ainda não foi gravada.\\n\\nSerá calculada uma "
                          "nova rescisão. -> ok"),
            std::string::npos)
      << Output();
}

}  // namespace
}  // namespace tv
