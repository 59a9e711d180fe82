#include <gtest/gtest.h>

#include <map>

#include "payroll/termination/calculate_termination.h"
#include "registers/loan_register.h"
#include "registers/worker_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/payroll/payroll_folder.h"
#include "tests/registers/record_builder.h"

namespace tv {
namespace {

struct Amount {
  int code;
  double amount;
  const char* reference;
};

class TerminationTest : public test::PayrollFolderTest {
 protected:
  // Worker 00001 at 3.000,00 a month with the given fields.
  ReceiptModel Calculate(std::map<int, std::string> fields,
                         TerminationOutcome expected = TerminationOutcome::kCalculated) {
    fields[kWorkerCode] = "00001";
    fields[kWorkerEmployer] = "00001";
    fields[81] = "101";
    fields[kWorkerSalaryType] = "1";
    fields[kWorkerBaseSalary] = "3.000,00";
    test::WriteFileBytes(kWorkerFile, test::BuildRecord(WorkerRegister(), fields));
    TerminationSetup setup;
    setup.employerRecord = 0;
    EXPECT_TRUE(ReadWorkerFacts(0, setup.worker));
    ReceiptModel m;
    m.items = &items_;
    EXPECT_EQ(CalculateTermination(nullptr, m, history_, setup), expected) << Output();
    return m;
  }

  static void Expect(const ReceiptModel& m, const std::vector<Amount>& amounts) {
    for (const Amount& a : amounts) {
      SCOPED_TRACE(a.code);
      EXPECT_DOUBLE_EQ(EntryAmount(m, a.code), a.amount);
      for (const ReceiptEntry& e : m.entries)
        if (e.code == a.code) EXPECT_EQ(e.reference, a.reference);
    }
  }

  ReceiptHistory history_;
};

TEST_F(TerminationTest, DismissalAfterFiveYearsAndFourMonths) {
  // Indemnified on the leaving day: 45 days (five full years when the 30
  // days end on 14/04/2025), two projection twelfths; the acquisition chain
  // from 15/11/2024 holds four months.
  const ReceiptModel m = Calculate({{kWorkerAdmissionDate, "15/11/2019"},
                                    {kWorkerVacationStart, "15/11/2024"},
                                    {kWorkerLeavingDate, "15/03/2025"},
                                    {kWorkerLeavingCause, "02"},
                                    {kWorkerNoticeOption, "2"},
                                    {kWorkerNoticeDate, "15/03/2025"}});
  EXPECT_EQ(m.context.kind, kTerminationCalculation);
  Expect(m, {{405, 4500, "45"},
             {340, 750, "3"},
             {411, 500, "2"},
             {418, 0, ""},
             {424, 1000, "4"},
             {426, 500, "2"},
             {430, 500, "1/3"}});
}

TEST_F(TerminationTest, ResignationWithTheNoticeWorked) {
  // 30 days from 14/02/2025 end on the leaving date: nothing to discount.
  // Fourteen months since 01/02/2024: one expired period, two twelfths.
  const ReceiptModel m = Calculate({{kWorkerAdmissionDate, "01/02/2024"},
                                    {kWorkerVacationStart, "01/02/2024"},
                                    {kWorkerLeavingDate, "15/03/2025"},
                                    {kWorkerLeavingCause, "07"},
                                    {kWorkerNoticeOption, "1"},
                                    {kWorkerNoticeDate, "13/02/2025"}});
  Expect(m, {{691, 0, ""},
             {405, 0, ""},
             {340, 750, "3"},
             {411, 0, ""},
             {418, 3000, "1"},
             {420, 0, ""},
             {424, 500, "2"},
             {430, 1166.67, "1/3"}});
}

TEST_F(TerminationTest, FixedTermEndedEarlyByTheEmployer) {
  // 91 days left of the contract: half of their pay (art. 479 CLT).
  const ReceiptModel m = Calculate({{kWorkerAdmissionDate, "01/01/2025"},
                                    {kWorkerLeavingDate, "31/03/2025"},
                                    {kWorkerLeavingCause, "03"},
                                    {kWorkerNoticeOption, "3"},
                                    {kWorkerContractType, "2"},
                                    {kWorkerContractEnd, "30/06/2025"}});
  Expect(m, {{456, 4550, "91"}, {405, 0, ""}, {340, 750, "3"}, {424, 750, "3"}});
}

TEST_F(TerminationTest, LoansFromJuly2026TakeThePercentageUpToTheBalance) {
  auto loan = [](const char* code, const char* balance) {
    return test::BuildRecord(LoanRegister(), {{kLoanWorker, "00001"},
                                              {kLoanCode, code},
                                              {kLoanKindField, "2"},
                                              {kLoanFirstInstalment, "01/01/2026"},
                                              {kLoanInstalment, "300,00"},
                                              {kLoanPercentage, "10,00"},
                                              {kLoanBalance, balance}});
  };
  test::WriteFileBytes(kLoanFile, loan("00001", "50,00") + loan("00002", "9.000,00"));
  const ReceiptModel m = Calculate({{kWorkerAdmissionDate, "01/01/2026"},
                                    {kWorkerLeavingDate, "31/07/2026"},
                                    {kWorkerLeavingCause, "07"}});
  EXPECT_NE(Output().find("[Rescisão] Este trabalhador possui empréstimo eConsignado."),
            std::string::npos);
  std::vector<double> loans;
  for (const ReceiptEntry& e : m.entries)
    if (e.code == 676) loans.push_back(e.amount);
  ASSERT_EQ(loans.size(), 2u);
  EXPECT_DOUBLE_EQ(loans[0], 50);  // the balance
  EXPECT_GT(loans[1], 50);         // 10 % of the margin
  EXPECT_LT(loans[1], 300);
}

TEST_F(TerminationTest, RefusedBeforeAnythingIsComputed) {
  const struct {
    std::map<int, std::string> fields;
    const char* message;
  } cases[] = {
      {{{kWorkerLeavingCause, "02"}}, "Informe a data do desligamento no cadastro do trabalhador."},
      {{{kWorkerLeavingDate, "15/03/2025"}},
       "Informe a causa do desligamento no cadastro do trabalhador."},
      {{{kWorkerLeavingDate, "15/03/2025"},
        {kWorkerLeavingCause, "02"},
        {kWorkerNoticeDate, "16/03/2025"}},
       "A data do aviso prévio é maior que a data de saída."},
  };
  for (const auto& c : cases) {
    std::map<int, std::string> fields = c.fields;
    fields[kWorkerAdmissionDate] = "01/01/2020";
    const ReceiptModel m = Calculate(fields, TerminationOutcome::kRefused);
    EXPECT_EQ(LastBoxText(), c.message);
    EXPECT_TRUE(m.entries.empty());
  }
}

}  // namespace
}  // namespace tv
