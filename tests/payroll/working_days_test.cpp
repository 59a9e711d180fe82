#include "payroll/working_days.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/payroll/competence.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;

constexpr int kSaoPaulo = 3550308;
constexpr int kCampinas = 3509502;

// A register record: day, month, year, municipality, the unread field, the mark.
std::string HolidayRecord(const char* dayMonthYear, const char* municipality, char mark = ' ') {
  std::string record = dayMonthYear;
  record.resize(8, ' ');
  record += municipality;
  record.resize(48, ' ');
  return record + mark;
}

TEST(WorkingDays, CountsByCompetenceAndPeriod) {
  const std::vector<RegisteredHoliday> holidays = {
      {25, 1, 0, kSaoPaulo},  // every year, one municipality
      {21, 11, 2024, 0},      // one year, every municipality
  };
  const struct {
    const char* name;
    int year, month, dsrOption, municipality;
    int working, nonWorking;
  } cases[] = {
      {"Carnival Tuesday, the month's last day, is worked", 2017, 2, 1, 0, 24, 4},
      {"Good Friday and Tiradentes", 2025, 4, 1, 0, 24, 6},
      {"Corpus Christi", 2025, 6, 1, 0, 24, 6},
      {"municipal holiday of the employer's municipality", 2025, 1, 1, kSaoPaulo, 25, 6},
      {"municipal holiday of another municipality", 2025, 1, 1, kCampinas, 26, 5},
      {"holiday of one year only, that year", 2024, 11, 1, kCampinas, 22, 8},
      {"holiday of one year only, another year", 2025, 11, 1, kCampinas, 23, 7},
      {"20 November is a working day before 2024", 2023, 11, 1, kCampinas, 24, 6},
      {"from the 21st of the previous month", 2025, 5, 2, 0, 25, 6},
      {"from the 21st of December", 2025, 1, 2, 0, 24, 7},
      {"thirteenth salary counts as December", 2025, 13, 1, 0, 26, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkingDayCount count =
        CountWorkingDays(Competence(c.year, c.month), c.dsrOption, holidays, c.municipality);
    EXPECT_EQ(count.working, c.working);
    EXPECT_EQ(count.nonWorking, c.nonWorking);
  }
}

TEST(WorkingDays, RatioOfNonWorkingToWorkingDays) {
  EXPECT_DOUBLE_EQ((WorkingDayCount{24, 4}).Ratio(), 4.0 / 24);
  EXPECT_DOUBLE_EQ((WorkingDayCount{0, 31}).Ratio(), 0);
}

TEST(HolidayRegister, ParsesRecordsAndSkipsDeletedOnes) {
  const auto every = ParseHolidayRecord(HolidayRecord("2501", "3550308"));
  ASSERT_TRUE(every);
  EXPECT_EQ(every->day, 25);
  EXPECT_EQ(every->month, 1);
  EXPECT_EQ(every->year, 0);
  EXPECT_EQ(every->municipality, kSaoPaulo);
  const auto once = ParseHolidayRecord(HolidayRecord("07092025", ""));
  ASSERT_TRUE(once);
  EXPECT_EQ(once->year, 2025);
  EXPECT_EQ(once->municipality, 0);
  EXPECT_FALSE(ParseHolidayRecord(HolidayRecord("2501", "", '+')));
  EXPECT_FALSE(ParseHolidayRecord("2501"));
}

class HolidayRegisterFile : public test::HeadlessTest {};

TEST_F(HolidayRegisterFile, ReadsTheLiveRecordsOfTheDataFolder) {
  EXPECT_TRUE(ReadHolidayRegister().empty());
  std::ofstream(kHolidayRegisterFile, std::ios::binary)
      << HolidayRecord("2501", "3550308") << HolidayRecord("0907", "", '+')
      << HolidayRecord("20112024", "") << "1234";  // a torn last record is left out
  const std::vector<RegisteredHoliday> holidays = ReadHolidayRegister();
  ASSERT_EQ(holidays.size(), 2u);
  EXPECT_EQ(holidays[1].year, 2024);
  EXPECT_DOUBLE_EQ(NonWorkingRatio(Competence(2025, 1), 1, kSaoPaulo), 6.0 / 25);
  EXPECT_DOUBLE_EQ(NonWorkingRatio(Competence(2025, 7), 1, kSaoPaulo), 4.0 / 27);
}

}  // namespace
}  // namespace tv
