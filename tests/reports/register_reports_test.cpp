#include "reports/register_reports.h"

#include <gtest/gtest.h>

#include <map>

#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr int kBirth = 29;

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
  EXPECT_EQ(BirthdayTable(s_).rows,
            (Rows{{"2", "00002", "TRABALHADOR 00002", "02/06/2000", "25"},
                  {"15", "00001", "TRABALHADOR 00001", "15/06/1990", "35"}}));
  EXPECT_EQ(WorkerTable(s_).rows.size(), 3u);
  EXPECT_EQ(EmployerTable(s_).rows.size(), 1u);
}

}  // namespace
}  // namespace tv
