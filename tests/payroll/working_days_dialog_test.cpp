#include "payroll/working_days_dialog.h"

#include <memory>
#include <string>

#include "payroll/legal_table_dialog.h"
#include "platform/ui/controls.h"
#include "resources/resources.h"
#include "tests/payroll/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

constexpr int kCompetence = 102;
constexpr int kUpDown = 103;
constexpr int kWorkingDays = 104;
constexpr int kNonWorkingDays = 105;
constexpr int kMunicipality = 106;

// An employer record of "F00R0.DAT" with its municipality, state and DSR
// reflex option.
std::string EmployerRecord(const char* municipality, const char* uf, char dsrOption) {
  std::string record(1000, ' ');
  record.replace(0, 5, "00001");
  record.replace(11, 7, "EMPRESA");
  record.replace(200, std::string(municipality).size(), municipality);
  record.replace(230, 2, uf);
  record[649] = dsrOption;
  return record;
}

// A holiday record: day, month, year, municipality, the unread field, the mark.
std::string HolidayRecord(const char* dayMonthYear, const char* municipality) {
  std::string record = dayMonthYear;
  record.resize(8, ' ');
  record += municipality;
  record.resize(49, ' ');
  return record;
}

class WorkingDaysDialogTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
    test::WriteFileBytes("F17R1.DAT", HolidayRecord("2501", "3550308"));
  }

  // Runs BOX608 on the working date's competence and checks its figures.
  void ExpectDays(int month, int year, const char* working, const char* nonWorking) {
    s_.dialogMode = 608;
    s_.workingDate = Date{1, month, year};
    Script(std::string("expect-control 104 ") + working + "\nexpect-control 105 " + nonWorking +
           "\n");
    RunLegalTableDialog(nullptr, s_);
    EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  }

  void SelectEmployer(char dsrOption) {
    test::WriteFileBytes("F00R0.DAT", EmployerRecord("Sao Paulo", "SP", dsrOption));
    s_.selectedEmployer = "00001";
    s_.selectedRecord = 0;
  }

  Session s_;
};

TEST_F(WorkingDaysDialogTest, CarnivalTuesdayIsAWorkingDay) {
  // 28/02/2017, the month's last day, was Carnival Tuesday: only the four
  // Sundays are off.
  ExpectDays(2, 2017, "24", "4");
}

TEST_F(WorkingDaysDialogTest, CountsTheHolidaysOfTheSelectedEmployersMunicipality) {
  ExpectDays(1, 2025, "26", "5");  // no employer: the register's 25/01 of São Paulo does not count
  SelectEmployer('1');
  ExpectDays(1, 2025, "25", "6");
  SelectEmployer('2');  // 21/12/2024 to 20/01/2025
  ExpectDays(1, 2025, "24", "7");
}

TEST_F(WorkingDaysDialogTest, UpDownMovesTheFigures) {
  SelectEmployer('1');
  s_.dialogMode = 608;
  s_.workingDate = Date{1, 1, 2025};
  ui::Dialog d(*ui::FindTemplate("BOX608"), nullptr, WorkingDaysProcedure(s_), 0);
  d.Send({ui::Message::Init});
  EXPECT_EQ(ui::GetText(d, kMunicipality), "Sao Paulo - SP");
  ui::SetPosition(d, kUpDown, ui::GetPosition(d, kUpDown) - 1);
  d.Command(kUpDown, ui::Notify::Scrolled);
  EXPECT_EQ(ui::GetText(d, kCompetence), "12/2024");
  EXPECT_EQ(ui::GetText(d, kWorkingDays), "25");
  EXPECT_EQ(ui::GetText(d, kNonWorkingDays), "6");
}

}  // namespace
}  // namespace tv
