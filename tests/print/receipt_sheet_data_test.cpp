// What a printed receipt takes from the receipt, the registers and the payroll
// settings.
#include "print/forms/receipt_sheet_data.h"

#include <gtest/gtest.h>

#include "payroll/pay_item_codes.h"
#include "print/forms/receipt_settings.h"
#include "registers/employer_register.h"
#include "registers/job_title_register.h"
#include "registers/settings_register.h"
#include "registers/worker_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {
namespace {

// The fixture stores one employer, one worker and one job title record, then fills a model for
// March 2025 with an earning, a loan deduction and an informative entry.
class ReceiptSheetData : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Fields 3, 4 and 7 are the parts joined into "Rua A 10 - Centro" in the test below.
    WriteFileBytes(kEmployerFile,
                   BuildRecord(EmployerRegister(), {{kEmployerCode, "001"},
                                                    {kEmployerName, "Padaria"},
                                                    {3, "Rua A"},
                                                    {4, "10"},
                                                    {7, "Centro"},
                                                    {kEmployerCity, "Recife"},
                                                    {kEmployerState, "PE"},
                                                    {kEmployerDocument, "11.222.333/0001-81"}}));
    // Field 87 holds "00003", the job title code that links this worker to "Padeiro" in the job
    // title file.
    WriteFileBytes(kWorkerFile, BuildRecord(WorkerRegister(), {{kWorkerCode, "00007"},
                                                               {kWorkerName, "Jose"},
                                                               {kWorkerEmployer, "001"},
                                                               {87, "00003"},
                                                               {kWorkerRegistration, "M-7"}}));
    WriteFileBytes("F35R0.DAT", BuildRecord(JobTitleRegister(), {{kJobTitleCode, "00003"},
                                                                 {kJobTitleName, "Padeiro"},
                                                                 {kJobTitleEmployer, "001"}}));
    model_.context.competence = {1, 3, 2025};
    model_.context.workerKey = "00007";
    // Category 101 selects the " DE SALÁRIO" title suffix.
    model_.context.category = 101;
    model_.context.baseSalary = 2000;
    model_.entries = {Entry(1, kEarning, 2000), Entry(kLoanItem, kDeduction, 300),
                      Entry(900, kInformative, 99)};
  }
  static ReceiptEntry Entry(int code, int kind, double amount) {
    ReceiptEntry e;
    e.code = code;
    e.kind = kind;
    e.amount = amount;
    return e;
  }
  // The message is passed in and kept unless a partially deducted loan replaces it.
  ReceiptSheet Make() { return MakeReceiptSheet({&model_, 0, 0, "Boas festas"}); }
  ReceiptModel model_;
};

TEST_F(ReceiptSheetData, TakesTheEmployerAndWorkerBlocksAndTheEarningsAndDeductions) {
  ReceiptSheet s = Make();
  EXPECT_EQ(s.employerName, "Padaria");
  EXPECT_EQ(s.employerAddress, "Rua A 10 - Centro");
  EXPECT_EQ(s.employerCity, "Recife - PE");
  EXPECT_EQ(s.inscription, "CNPJ: 11.222.333/0001-81");
  EXPECT_EQ(s.competence, "03/2025");
  // The worker is shown by registration "M-7", not by the code 00007.
  EXPECT_EQ(s.worker, "M-7 - Jose");
  EXPECT_EQ(s.jobTitle, "Padeiro");
  EXPECT_EQ(s.titleSuffix, " DE SALÁRIO");
  // The informative entry is dropped, while the earning and the deduction keep their order and
  // deduction flag.
  ASSERT_EQ(s.lines.size(), 2u);  // the informative entry is left out
  EXPECT_FALSE(s.lines[0].deduction);
  EXPECT_TRUE(s.lines[1].deduction);
  EXPECT_DOUBLE_EQ(s.baseSalary, 2000);
  EXPECT_EQ(s.message, "Boas festas");  // no loan is due
}

TEST_F(ReceiptSheetData, ALoanDeductedOnlyInPartGetsTheEConsignadoMessage) {
  EXPECT_EQ(Make().message, "Boas festas");  // wholly deducted
  // Marking the loan partial replaces the passed message with the eConsignado notice.
  model_.entries[1].partial = true;          // the margin ran out
  EXPECT_EQ(Make().message,
            "Desconto empréstimo eConsignado parcial (máximo permitido). Procure a instituição "
            "financeira para quitar o restante.");
}

// The suffix depends on the category alone: 101, 701 and 901 give three different endings, the
// last one empty.
TEST(ReceiptTitle, FollowsTheWorkerCategory) {
  EXPECT_EQ(ReceiptTitleSuffix(101), " DE SALÁRIO");
  EXPECT_EQ(ReceiptTitleSuffix(701), " A AUTÔNOMO - RPA");
  EXPECT_EQ(ReceiptTitleSuffix(901), "");
}

class ReceiptSettings : public HeadlessTest {};

TEST_F(ReceiptSettings, PlainPaperUnlessTheSettingsAskForThePreprintedForm) {
  EXPECT_FALSE(LoadReceiptFormSettings().preprinted);  // no settings record
  WriteFileBytes(kSettingsFile, BuildRecord(SettingsRegister(), {{kSettingsCode, "01"},
                                                                 {kSettingsLeftMargin, "1,5"},
                                                                 {kSettingsTopMargin, "2"},
                                                                 {kSettingsLayout, "50"},
                                                                 {kSettingsMessage, "Obrigado"}}));
  // Margins are read in centimetres with a decimal comma and become tenths of a millimetre: "1,5"
  // gives 150 and "2" gives 200.
  ReceiptFormSettings s = LoadReceiptFormSettings();
  // With this settings record the form becomes the preprinted one, and its message is taken from
  // the record.
  EXPECT_TRUE(s.preprinted);
  EXPECT_EQ(s.leftMargin, 150);
  EXPECT_EQ(s.topMargin, 200);
  EXPECT_EQ(s.message, "Obrigado");
}

}  // namespace
}  // namespace tv::test
