#include <gtest/gtest.h>

#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/dependant_counts.h"
#include "registers/dependant_register.h"
#include "registers/employer_register.h"
#include "registers/leave_register.h"
#include "registers/worker_register.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;

Dependant Child(const Date& birth, int ageRule = kUpTo21) {
  Dependant d;
  d.birth = birth;
  d.ageRule = ageRule;
  d.familyAllowance = d.irrf = true;
  return d;
}

TEST(DependantCounts, ByAgeRuleAndValidity) {
  const Date march2025 = Competence(2025, 3);
  Dependant irrfOnly = Child({10, 5, 2015});
  irrfOnly.familyAllowance = false;
  Dependant ended = Child({10, 5, 2015});
  ended.until = {28, 2, 2025};
  Dependant starting = Child({10, 5, 2015});
  starting.from = {1, 4, 2025};
  Dependant startingInTheMonth = Child({10, 5, 2015});
  startingInTheMonth.from = {31, 3, 2025};
  const struct {
    const char* name;
    Dependant dependant;
    int children, irrf;
  } cases[] = {
      {"a child of 9", Child({10, 5, 2015}), 1, 1},
      {"14 in the month", Child({31, 3, 2011}), 1, 1},
      {"14 the month before", Child({1, 2, 2011}), 0, 1},
      {"21 in the month", Child({20, 3, 2004}), 0, 1},
      {"21 the month before", Child({20, 2, 2004}), 0, 0},
      {"a student of 21", Child({20, 2, 2004}, kUpTo24), 0, 1},
      {"a student of 24", Child({20, 2, 2001}, kUpTo24), 0, 0},
      {"any age", Child({1, 1, 1950}, kAnyAge), 1, 1},
      {"never counts", Child({1, 1, 2020}, kNeverCounts), 0, 0},
      {"only for IRRF", irrfOnly, 0, 1},
      {"ended the month before", ended, 0, 0},
      {"starting the month after", starting, 0, 0},
      {"starting on the month's last day", startingInTheMonth, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DependantCounts counts = CountDependants({c.dependant}, march2025);
    EXPECT_EQ(counts.children, c.children);
    EXPECT_EQ(counts.irrfDependants, c.irrf);
  }
  // Month 13 counts as December: the 14th birthday in December still counts.
  EXPECT_EQ(CountDependants({Child({5, 12, 2011})}, Competence(2025, 13)).children, 1);
}

class ContextReader : public test::HeadlessTest {};

TEST_F(ContextReader, ReadsTheRegistersOfTheWorker) {
  test::WriteFileBytes(kEmployerFile,
                       test::BuildRecord(EmployerRegister(), {{kEmployerCode, "001"},
                                                              {kEmployerTaxClass, "99"},
                                                              {41, "1"},
                                                              {42, "1"},
                                                              {47, "515"},
                                                              {51, "02"}}));
  test::WriteFileBytes(kWorkerFile,
                       test::BuildRecord(WorkerRegister(), {{kWorkerCode, "00002"}}) +
                           test::BuildRecord(WorkerRegister(), {{kWorkerCode, "00001"},
                                                                {68, "16/03/2025"},
                                                                {81, "101"},
                                                                {89, "44:00"},
                                                                {100, "20/04/2025"},
                                                                {kWorkerSalaryType, "1"},
                                                                {kWorkerBaseSalary, "3.000,00"}}));
  auto dependant = [](const char* kind, const char* worker, const char* birth) {
    return test::BuildRecord(DependantRegister(), {{kDependantKind, kind},
                                                   {kDependantCode, "00001"},
                                                   {kDependantBirth, birth},
                                                   {kDependantAgeRule, "0"},
                                                   {kDependantFamilyAllowance, "1"},
                                                   {kDependantIrrf, "1"},
                                                   {kDependantWorker, worker}});
  };
  test::WriteFileBytes(kDependantFile, dependant("0", "00001", "10/05/2015") +
                                           dependant("0", "00001", "01/01/2000") +
                                           dependant("1", "00001", "10/05/2015") +
                                           dependant("0", "00002", "10/05/2015"));
  test::WriteFileBytes(kLeaveFile, test::BuildRecord(LeaveRegister(), {{kLeaveKindField, "100"},
                                                                       {kLeaveWorker, "00001"},
                                                                       {kLeaveNumber, "000001"},
                                                                       {kLeaveReason, "21"},
                                                                       {kLeaveStart, "20/03/2025"},
                                                                       {kLeaveEnd, "24/03/2025"}}));

  const CalculationContext c =
      ReadCalculationContext(0, 1, Competence(2025, 3), kSalaryReceiptCalculation);
  EXPECT_EQ(c.workerKey, "00001");
  EXPECT_EQ(c.classTrib, 99);
  EXPECT_EQ(c.dsrOption, 1);
  EXPECT_EQ(c.roundingOption, 1);
  EXPECT_EQ(c.fpas, 515);
  EXPECT_EQ(c.paymentOption, 2);
  EXPECT_EQ(c.admission, (Date{16, 3, 2025}));
  EXPECT_EQ(c.leaving, (Date{20, 4, 2025}));
  EXPECT_EQ(c.category, 101);
  EXPECT_EQ(c.weeklyHours, 44);
  EXPECT_EQ(c.salaryUnit, kMonthlySalary);
  EXPECT_DOUBLE_EQ(c.baseSalary, 3000.00);
  // Neither the alimony beneficiary nor the other worker's child count, nor,
  // for IRRF, the dependant of 25.
  EXPECT_EQ(c.children, 1);
  EXPECT_EQ(c.irrfDependants, 1);
  EXPECT_EQ(c.leave.absence, 5);
  EXPECT_TRUE(c.automatic);

  // Nothing to read: an empty context of the competence.
  const CalculationContext none = ReadCalculationContext(5, 7, Competence(2025, 3), 1);
  EXPECT_TRUE(none.workerKey.empty());
  EXPECT_EQ(none.children, 0);
  EXPECT_EQ(Output(), "");
}

}  // namespace
}  // namespace tv
