// How a worker's leaves count in a month: the sort of day of each reason,
// the days the employer pays at the start of an illness, leaves without
// end, overlaps, and the leaves of other workers and other kinds.
#include "registers/leave_days.h"

#include <gtest/gtest.h>

#include "registers/leave_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// Leave builds one leave record with a fixed leave number. An empty end date means the leave has
// no end. The last argument fills kLeaveSameReason, "0" by default.
std::string Leave(const std::string& kind, const std::string& worker, const std::string& reason,
                  const std::string& start, const std::string& end,
                  const std::string& continuation = "0") {
  return test::BuildRecord(LeaveRegister(), {{kLeaveKindField, kind},
                                             {kLeaveWorker, worker},
                                             {kLeaveNumber, "000001"},
                                             {kLeaveReason, reason},
                                             {kLeaveStart, start},
                                             {kLeaveEnd, end},
                                             {kLeaveSameReason, continuation}});
}

TEST(LeaveDayKindTest, ReasonsOfTheOfficialTable) {
  // Reason 3 has no thirteenth-salary count. Reason 16 counts as worked days and reason 15 as
  // vacation.
  const struct {
    int reason;
    LeaveDayKind kind;
    char thirteenth;
  } cases[] = {
      {1, LeaveDayKind::Leave, 'C'},     {3, LeaveDayKind::Leave, kNoThirteenthCount},
      {20, LeaveDayKind::Leave, 'D'},
      {15, LeaveDayKind::Vacation, 'A'}, {16, LeaveDayKind::Worked, 'A'},
      {17, LeaveDayKind::Leave, 'B'},    {21, LeaveDayKind::Absence, 'A'},
      {29, LeaveDayKind::Leave, 'E'},    {30, LeaveDayKind::Absence, 'A'},
      {99, LeaveDayKind::Leave, 'A'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayKindOf(c.reason), c.kind) << c.reason;
    EXPECT_EQ(ThirteenthCountOf(c.reason), c.thirteenth) << c.reason;
  }
  // An illness of reason 3 starts with 15 employer-paid days unless it continues an earlier one of
  // the same reason. Reason 17 has none.
  EXPECT_EQ(EmployerPaidDays(3, false), 15);
  EXPECT_EQ(EmployerPaidDays(3, true), 0);
  EXPECT_EQ(EmployerPaidDays(17, false), 0);
}

class WorkerLeaveDaysTest : public test::HeadlessTest {};

TEST_F(WorkerLeaveDaysTest, DaysOfEachSortInTheMonth) {
  // Every case counts March 2025 for worker 00001. The vacation from 20/03 to 05/04 gives 20
  // through 31, so 12 days. The illness over all 31 days gives 31 - 15 = 16 leave days, or all 31
  // when it continues an earlier one. Maternity from 25/03 with no end runs to the 31st, giving 7
  // days. The absences 01–10 and 05–12 join into 01–12, giving 12 days. The deleted case makes the
  // last byte of the 500-byte record a '+'.
  const struct {
    const char* name;
    std::string records;
    int leave, vacation, absence;
  } cases[] = {
      {"none", "", 0, 0, 0},
      {"unpaid leave within the month", Leave("100", "00001", "21", "10/03/2025", "14/03/2025"), 0,
       0, 5},
      {"vacation across the month's end", Leave("100", "00001", "15", "20/03/2025", "05/04/2025"),
       0, 12, 0},
      {"illness: the first 15 days are worked",
       Leave("100", "00001", "03", "01/03/2025", "31/03/2025"), 16, 0, 0},
      {"illness continuing an earlier one", Leave("100", "00001", "03", "01/03/2025", "", "1"), 31,
       0, 0},
      {"maternity without end date", Leave("100", "00001", "17", "25/03/2025", ""), 7, 0, 0},
      {"overlapping leaves count once",
       Leave("100", "00001", "21", "01/03/2025", "10/03/2025") +
           Leave("100", "00001", "30", "05/03/2025", "12/03/2025"),
       0, 0, 12},
      {"another month", Leave("100", "00001", "21", "01/02/2025", "28/02/2025"), 0, 0, 0},
      {"another worker and another kind",
       Leave("100", "00010", "21", "01/03/2025", "31/03/2025") +
           Leave("101", "00001", "21", "01/03/2025", "31/03/2025"),
       0, 0, 0},
      {"a deleted leave",
       Leave("100", "00001", "21", "01/03/2025", "31/03/2025").substr(0, 499) + "+", 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Each case rewrites the whole leave file, so no record from an earlier case is left.
    test::WriteFileBytes(kLeaveFile, c.records);
    const LeaveDays days = WorkerLeaveDays("00001", 2025, 3);
    EXPECT_EQ(days.leave, c.leave) << c.name;
    EXPECT_EQ(days.vacation, c.vacation) << c.name;
    EXPECT_EQ(days.absence, c.absence) << c.name;
  }
}

}  // namespace
}  // namespace tv
