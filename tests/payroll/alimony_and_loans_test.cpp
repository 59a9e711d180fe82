#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/receipt/alimony_records.h"
#include "payroll/receipt/worker_loans.h"
#include "registers/dependant_register.h"
#include "registers/loan_register.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;

class WorkerObligations : public test::HeadlessTest {};

TEST_F(WorkerObligations, AlimonyRecordsValidInTheCompetence) {
  auto alimony = [](const char* kind, const char* worker, const char* until) {
    return test::BuildRecord(DependantRegister(), {{kDependantKind, kind},
                                                   {kDependantCode, "00001"},
                                                   {kDependantUntil, until},
                                                   {kDependantPercentage, "30,00"},
                                                   {kDependantBase, "36"},
                                                   {kDependantFixedAmount, "150,00"},
                                                   {24, "1"},
                                                   {26, "1"},
                                                   {28, "1"},
                                                   {kDependantWorker, worker}});
  };
  test::WriteFileBytes(kDependantFile, alimony("1", "00001", "") +
                                           alimony("1", "00001", "28/02/2025") +
                                           alimony("0", "00001", "") + alimony("1", "00002", ""));
  const std::vector<AlimonyRecord> records = ReadWorkerAlimony("00001", Competence(2025, 3));
  ASSERT_EQ(records.size(), 1u);  // not the ended one, the family dependant, the other worker's
  const AlimonyRecord& a = records[0];
  EXPECT_DOUBLE_EQ(a.percentage, 30.00);
  EXPECT_EQ(a.baseSelector, 36);
  EXPECT_DOUBLE_EQ(a.fixedAmount, 150.00);
  EXPECT_TRUE(a.groups[kMonthlyAlimony]);
  EXPECT_FALSE(a.groups[kThirteenthAlimony]);
  EXPECT_TRUE(a.groups[kVacationAlimony]);
  EXPECT_FALSE(a.groups[kPlrAlimony]);
  EXPECT_TRUE(a.termination);
}

TEST_F(WorkerObligations, LoansDueInTheCompetence) {
  auto loan = [](const char* worker, const char* code, const char* first, const char* instalments,
                 const char* settled) {
    return test::BuildRecord(LoanRegister(), {{kLoanWorker, worker},
                                              {kLoanCode, code},
                                              {kLoanFirstInstalment, first},
                                              {kLoanInstalments, instalments},
                                              {kLoanInstalment, "250,00"},
                                              {kLoanPercentage, "35,00"},
                                              {kLoanBalance, "1.000,00"},
                                              {kLoanSettled, settled}});
  };
  test::WriteFileBytes(kLoanFile, loan("00001", "00001", "10/01/2025", "3", "") +      // 3rd of 3
                                      loan("00001", "00002", "10/12/2024", "3", "") +  // over
                                      loan("00001", "00003", "10/04/2025", "", "") +   // later
                                      loan("00001", "00004", "", "", "15/02/2025") +   // settled
                                      loan("00001", "00005", "", "", "20/03/2025") +   // this month
                                      loan("00002", "00006", "", "", ""));
  std::vector<std::string> codes;
  for (const WorkerLoan& l : ReadWorkerLoans("00001", Competence(2025, 3))) codes.push_back(l.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"00001", "00005"}));

  const WorkerLoan first = ReadWorkerLoans("00001", Competence(2025, 3)).front();
  EXPECT_DOUBLE_EQ(first.instalment, 250.00);
  EXPECT_DOUBLE_EQ(first.percentage, 35.00);
  EXPECT_DOUBLE_EQ(first.balance, 1000.00);
  EXPECT_TRUE(ReadWorkerLoans("00001", Competence(2025, 13)).empty());
}

}  // namespace
}  // namespace tv
