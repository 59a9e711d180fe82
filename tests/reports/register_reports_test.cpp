/*
 * Tests the register reports that the table builders make from one employer's workers: vacation,
 * fixed-term, birthday, thirteenth salary, exam due and family allowance tables, plus the heading
 * width of each catalog report. The fixture writes one employer and four workers and fixes the
 * session on employer 00001 with the working date 02/06/2025. Some tests then rewrite the worker
 * file, or add receipts, health certificates or dependants, before they call a builder. Rows are
 * compared as the strings the reports show, with day/month/year dates and decimal commas.
 */
#include "reports/register_reports.h"

#include <gtest/gtest.h>

#include <map>

#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_type_rules.h"
#include "registers/dependant_register.h"
#include "registers/employer_register.h"
#include "registers/health_register.h"
#include "platform/ui/utf8.h"
#include "reports/exam_report.h"
#include "reports/family_allowance_reports.h"
#include "reports/report_catalog.h"
#include "reports/thirteenth_report.h"
#include "store/data_folder.h"
#include "tests/payroll/entry_builder.h"
#include "registers/worker_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Worker uses this as the field index that takes the birth date, which BirthdayTable reads back.
constexpr int kBirth = 29;

// Builds one worker record from the given fields. std::map::insert leaves existing keys untouched,
// so a field the caller passes in more wins over the default with the same index.
std::string Worker(const std::string& code, const std::string& employer,
                   const std::string& admission, const std::string& birth,
                   std::map<int, std::string> more = {}) {
  more.insert({{kWorkerCode, code},
               {kWorkerName, "TRABALHADOR " + code},
               {kWorkerEmployer, employer},
               {kWorkerAdmissionDate, admission},
               {kBirth, birth}});
  return test::BuildRecord(WorkerRegister(), more);
}

class RegisterReportsTest : public test::HeadlessTest {
 protected:
  // Worker 00002 has a fixed-term contract that ends on 29/07/2025. Worker 00003 left on
  // 31/05/2025, and worker 00004 belongs to employer 00002. Together they cover the active,
  // fixed-term, departed and other-employer cases.
  void SetUp() override {
    HeadlessTest::SetUp();
    test::WriteFileBytes(kEmployerFile,
                         test::BuildRecord(EmployerRegister(), {{kEmployerCode, "00001"}}));
    test::WriteFileBytes(
        kWorkerFile,
        Worker("00001", "00001", "10/03/2020", "15/06/1990") +
            Worker("00002", "00001", "01/05/2025", "02/06/2000",
                   {{kWorkerContractEnd, "29/07/2025"}}) +
            Worker("00003", "00001", "01/01/2024", "20/06/1980",
                   {{kWorkerVacationStart, "01/01/2025"},
                    {kWorkerContractEnd, "01/07/2025"},
                    {kWorkerLeavingDate, "31/05/2025"}}) +
            Worker("00004", "00002", "01/01/2024", "21/06/1980"));
    s_.selectedEmployer = "00001";
    s_.selectedRecord = 0;
    // The date is written as day, month, year, so every report in this file is built as of
    // 02/06/2025.
    s_.workingDate = {2, 6, 2025};
  }
  Session s_;
};

TEST_F(RegisterReportsTest, ForecastsOfTheActiveWorkersOfTheEmployer) {
  // 00001 has no period recorded: the last anniversary of the admission
  // (10/03/2025) starts it. 00003 has left; 00004 works for another employer.
  EXPECT_EQ(VacationForecastTable(s_).rows,
            (Rows{{"00001", "TRABALHADOR 00001", "10/03/2020", "10/03/2025", "09/03/2026",
                   "09/03/2027"},
                  {"00002", "TRABALHADOR 00002", "01/05/2025", "01/05/2025", "30/04/2026",
                   "30/04/2027"}}));
  // 02/06/2025 to 29/07/2025: 28 + 29 days.
  EXPECT_EQ(FixedTermTable(s_).rows,
            (Rows{{"00002", "TRABALHADOR 00002", "01/05/2025", "29/07/2025", "57"}}));
  // The table holds the June birthdays, ordered by day, with the age reached in 2025: 2025 − 2000
  // = 25 and 2025 − 1990 = 35. Worker 00003, born 20/06, has left, and worker 00004, born 21/06,
  // belongs to another employer.
  EXPECT_EQ(BirthdayTable(s_).rows,
            (Rows{{"2", "00002", "TRABALHADOR 00002", "02/06/2000", "25"},
                  {"15", "00001", "TRABALHADOR 00001", "15/06/1990", "35"}}));
  // The worker table lists all three workers of employer 00001, including 00003 who has left.
  EXPECT_EQ(WorkerTable(s_).rows.size(), 3u);
  EXPECT_EQ(EmployerTable(s_).rows.size(), 1u);
}

// The expected rows work out as follows. For 00001, 3.000,00 × 6/12 = 1.500,00, and the advance
// column sums both code 350 earnings of 2025: 1.000,00 + 200,00 = 1.200,00. For 00002, 1.800,00 ×
// 1/12 = 150,00. The receipt for period 13 of 2024 leaves the last column at 0,00.
TEST_F(RegisterReportsTest, ThirteenthSalaryOfTheYearByWorker) {
  // 00001 since 2020: six twelfths to June; 00002 admitted on 18/05: 14
  // days of May make no twelfth, June does.
  test::WriteFileBytes(
      kWorkerFile,
      Worker("00001", "00001", "10/03/2020", "", {{kWorkerBaseSalary, "3.000,00"}}) +
          Worker("00002", "00001", "18/05/2025", "", {{kWorkerBaseSalary, "1.800,00"}}));
  // The receipt writes below need these folders to exist, so their creation is asserted first.
  ASSERT_TRUE(MakePeriodFolders());
  StoredReceipt advance;
  advance.workerKey = "00001";
  advance.type = kThirteenthAdvanceReceipt;
  advance.entries = {test::StoredEntry(kEarning, 350, "50", 1000)};
  ASSERT_TRUE(WriteReceipt(nullptr, {1, 2, 2025}, advance));
  StoredReceipt withSalary = advance;
  withSalary.type = kFinalReceipt;
  withSalary.entries = {test::StoredEntry(kEarning, 1, "30", 3000),
                        test::StoredEntry(kEarning, 350, "", 200)};
  ASSERT_TRUE(WriteReceipt(nullptr, {1, 4, 2025}, withSalary));
  StoredReceipt paid = withSalary;
  paid.entries = {test::StoredEntry(kEarning, 340, "12", 3000),
                  test::StoredEntry(kDeduction, 680, "", 1200)};
  ASSERT_TRUE(WriteReceipt(nullptr, {1, 13, 2024}, paid));  // another year
  EXPECT_EQ(ThirteenthTable(s_).rows,
            (Rows{{"00001", "TRABALHADOR 00001", "3.000,00", "6", "1.500,00", "1.200,00", "0,00"},
                  {"00002", "TRABALHADOR 00002", "1.800,00", "1", "150,00", "0,00", "0,00"}}));
}

// Worker 00002 has no certificate, so his exam is due from his admission on 01/05/2025. That date
// is before the working date, so the row shows "Vencido". Worker 00003's certificate is ignored
// because he has left.
TEST_F(RegisterReportsTest, ExamsFallDueAYearAfterTheLastCertificate) {
  // 00001: certificates of 2024 (admission) and 05/2025 (periodic), the
  // later one counts; 00002: none on file, due from the admission.
  ASSERT_TRUE(MakePeriodFolders());
  // Each certificate is built with the register definition of the 2025 year file but is written to
  // the file of its own year. Field 5 set to "1" is shown as "Periódico".
  auto certificate = [](const std::string& worker, const std::string& date,
                        const std::string& type) {
    return test::BuildRecord(HealthRegister(kHealthCertificate, YearFileName(63, 2025)),
                             {{kHealthKindField, "100"},
                              {kHealthWorker, worker},
                              {kHealthDate, date},
                              {5, type}});
  };
  // The certificates are spread over two year files, so the report has to find the latest one
  // across years.
  test::WriteFileBytes(YearFileName(63, 2024), certificate("00001", "10/03/2024", "0"));
  test::WriteFileBytes(YearFileName(63, 2025), certificate("00001", "20/05/2025", "1") +
                                                   certificate("00003", "01/02/2025", "1"));
  EXPECT_EQ(ExamDueTable(s_).rows,
            (Rows{{"00002", "TRABALHADOR 00002", "", "Sem ASO", "01/05/2025", "Vencido"},
                  {"00001", "TRABALHADOR 00001", "20/05/2025", "Periódico", "20/05/2026", ""}}));
}

TEST_F(RegisterReportsTest, FamilyAllowanceCountsTheEntitledChildrenOfTheMonth) {
  // June 2025: limit 1.906,04, quota 65,00. Of 00001's records, the child
  // turning 14 in June still counts; the one of 2000 is too old, the one
  // not marked for the allowance, the one valid until May and the
  // alimony beneficiary (kind 1) do not. 00002 earns above the limit: its
  // child is listed with no quota. 00003 has left, 00004 works elsewhere.
  test::WriteFileBytes(
      kWorkerFile,
      Worker("00001", "00001", "10/03/2020", "", {{81, "101"}, {kWorkerBaseSalary, "1.518,00"}}) +
          Worker("00002", "00001", "01/05/2025", "", {{81, "101"}, {kWorkerBaseSalary, "3.000,00"}}) +
          Worker("00003", "00001", "01/01/2024", "", {{kWorkerLeavingDate, "31/05/2025"}}) +
          Worker("00004", "00002", "01/01/2024", ""));
  // Builds a kind 0 child who is marked for the allowance. The more map overrides any of these
  // defaults.
  auto child = [](const std::string& worker, const std::string& name, const std::string& birth,
                  std::map<int, std::string> more = {}) {
    more.insert({{kDependantKind, "0"},
                 {kDependantName, name},
                 {kDependantBirth, birth},
                 {kDependantAgeRule, "0"},
                 {kDependantFamilyAllowance, "1"},
                 {kDependantWorker, worker}});
    return test::BuildRecord(DependantRegister(), more);
  };
  test::WriteFileBytes(
      kDependantFile,
      child("00001", "ANA", "10/06/2011") + child("00001", "BRUNO", "01/01/2000") +
          child("00001", "CAIO", "05/05/2019", {{kDependantFamilyAllowance, "0"}}) +
          child("00001", "DORA", "05/05/2019", {{kDependantUntil, "31/05/2025"}}) +
          child("00001", "EVA", "05/05/2019", {{kDependantKind, "1"}}) +
          child("00002", "FABIO", "07/07/2018") + child("00001", "GIL", "03/03/2020") +
          child("00003", "HUGO", "07/07/2018") + child("00004", "IARA", "07/07/2018"));
  // The responsibility table lists every entitled child of an active worker. This includes FABIO,
  // although worker 00002's salary is above the limit.
  EXPECT_EQ(FamilyResponsibilityTable(s_).rows,
            (Rows{{"00001", "TRABALHADOR 00001", "", "ANA", "10/06/2011"},
                  {"00001", "TRABALHADOR 00001", "", "GIL", "03/03/2020"},
                  {"00002", "TRABALHADOR 00002", "", "FABIO", "07/07/2018"}}));
  // Worker 00001 has two entitled children, so 2 × 65,00 = 130,00. Worker 00002 earns 3.000,00,
  // which is above 1.906,04, so his quota and total are 0,00.
  EXPECT_EQ(FamilyRecordTable(s_).rows,
            (Rows{{"00001", "TRABALHADOR 00001", "10/03/2020", "1.518,00", "2", "65,00", "130,00"},
                  {"00002", "TRABALHADOR 00002", "01/05/2025", "3.000,00", "1", "0,00", "0,00"}}));
}

// Each report is built from the fixture's session, and only its heading line is measured against
// the width of the column it is printed in.
TEST_F(RegisterReportsTest, EveryReportFitsTheWidthItIsPrintedIn) {
  // The columns the listing font is fitted to: 99 for 110, 82 for 217, 86
  // for the others.
  for (int command : {110, 116, 211, 212, 213, 214, 216, 217, 242, 244}) {
    const ReportDef* def = FindReport(command);
    ASSERT_NE(def, nullptr) << command;
    // Command 110 allows 99 columns, command 217 allows 82, and every other command allows 86.
    const size_t width = command == 110 ? 99 : command == 217 ? 82 : 86;
    EXPECT_LE(ui::Utf8Length(TableHeading(def->build(s_))), width) << command;
  }
}

}  // namespace
}  // namespace tv
