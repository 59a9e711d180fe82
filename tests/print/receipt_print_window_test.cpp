// "Imprimir Recibos" lists the selected employer's workers holding a final
// receipt of the competence and prints the chosen ones.
#include "print/forms/receipt_print_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_type_rules.h"
#include "print/forms/competence_receipts.h"
#include "registers/employer_register.h"
#include "store/data_folder.h"
#include "tests/payroll/file_bytes.h"
#include "tests/print/print_fixture.h"
#include "tests/print/stored_receipt_records.h"
#include "tests/registers/record_builder.h"

namespace tv::test {
namespace {

constexpr Date kMarch{1, 3, 2025};
constexpr Date kThirteenth{1, 13, 2025};

// The fixture writes two employers, five workers and the March and month-13 receipt files, then
// selects employer 001 with a working date in March 2025.
class ReceiptPrintWindow : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    WriteFileBytes(kEmployerFile, BuildRecord(EmployerRegister(), {{kEmployerCode, "001"}}) +
                                      BuildRecord(EmployerRegister(), {{kEmployerCode, "002"}}));
    // Eva comes after Caio in the file although her code is lower.
    WriteFileBytes(kWorkerFile, WorkerOf("00001", "Ana", "001") + WorkerOf("00002", "Bia", "002") +
                                    WorkerOf("00004", "Caio", "001") +
                                    WorkerOf("00005", "Duda", "001") +
                                    WorkerOf("00003", "Eva", "001"));
    ASSERT_TRUE(MakePeriodFolders());
    // Bia works for the other employer, Duda has only a salary advance.
    WriteFileBytes(ReceiptFileName(kMarch), ReceiptOf("00003") + ReceiptOf("00002") +
                                                ReceiptOf("00005", kSalaryAdvanceReceipt) +
                                                ReceiptOf("00001") + ReceiptOf("00004"));
    // Month 13 holds a single receipt, Caio's.
    WriteFileBytes(ReceiptFileName(kThirteenth), ReceiptOf("00004"));
    s_.selectedEmployer = "001";
    s_.selectedRecord = 0;
    // The working date makes March the window's first competence, as the three sheets printed
    // without changing it show.
    s_.workingDate = {15, 3, 2025};
  }
  int Count(const std::string& text) {
    const auto& t = Doc().texts;
    // Counts matching texts over every page of the newest document.
    return static_cast<int>(std::count_if(
        t.begin(), t.end(), [&](const gdi::RecordedText& r) { return r.text == text; }));
  }
  Session s_;
};

TEST_F(ReceiptPrintWindow, OnlyTheEmployersWorkersWithAFinalReceiptAreListedInFileOrder) {
  ReceiptHistory history;
  ASSERT_TRUE(LoadReceiptHistory(nullptr, history, {kMarch, kThirteenth}));
  std::vector<std::string> listed;
  for (const WorkerReceipt& r : EmployerReceipts("001", history, kMarch))
    listed.push_back(r.code + " " + r.name);
  // Workers keep the worker file's order, so Eva (00003) follows Caio (00004); Bia belongs to 002
  // and Duda's only receipt is a salary advance.
  EXPECT_EQ(listed, (std::vector<std::string>{"00001 Ana", "00004 Caio", "00003 Eva"}));
  EXPECT_EQ(EmployerReceipts("001", history, kThirteenth).size(), 1u);
  // April has no receipts, so the list is empty.
  EXPECT_TRUE(EmployerReceipts("001", history, {1, 4, 2025}).empty());
}

TEST_F(ReceiptPrintWindow, EveryLineIsChosenAtFirstAndPrintedWithTheMessage) {
  // Control 120 gets the message that every sheet then carries; clicking 330 prints and 2 closes
  // the window.
  Script("set 120 \"Bom trabalho\"\nclick 330\nclick 2\n");
  RunReceiptPrintWindow(nullptr, s_);
  ASSERT_EQ(driver_->documents.size(), 1u) << Output();
  EXPECT_EQ(Doc().pages, 3);
  EXPECT_EQ(Count("00001 - Ana"), 2);
  EXPECT_EQ(Count("00003 - Eva"), 2);
  // Three workers on three sheets of two copies each give six messages.
  EXPECT_EQ(Count("Bom trabalho"), 6);
}

TEST_F(ReceiptPrintWindow, MonthThirteenIsListedAndACompetenceWithoutReceiptsSaysSo) {
  // April brings the no-receipt message; month 13 is then accepted as typed, which expect-control
  // checks, and prints Caio's single sheet.
  Script(
      "set 102 04/2025\nleave 102\nclick 330\n"
      "set 102 13/2025\nleave 102\nexpect-control 102 13/2025\nclick 330\nclick 2\n");
  RunReceiptPrintWindow(nullptr, s_);
  ASSERT_EQ(driver_->documents.size(), 1u) << Output();
  EXPECT_EQ(Doc().pages, 1);
  EXPECT_EQ(Count("00004 - Caio"), 2);
  EXPECT_EQ(Output(), "[Imprimir Recibos] Nenhum recibo gravado nesta competência. -> ok\n");
}

TEST_F(ReceiptPrintWindow, NoEmployerSelectedOpensNothing) {
  s_.selectedEmployer.clear();
  EXPECT_EQ(RunReceiptPrintWindow(nullptr, s_), 0);
  // Without a selected employer the window returns 0 and shows only this message.
  EXPECT_EQ(Output(), "[Tirvano] É preciso selecionar um empregador. -> ok\n");
}

}  // namespace
}  // namespace tv::test
