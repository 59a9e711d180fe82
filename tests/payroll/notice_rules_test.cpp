#include "payroll/termination/notice_rules.h"

#include <gtest/gtest.h>

#include "payroll/termination/notice_letters.h"
#include "payroll/termination/statutory_indemnities.h"
#include "payroll/termination/termination_causes.h"

namespace tv {
namespace {

TEST(NoticeRules, TableNineteenCodesMapOntoTheRuleCauses) {
  const struct {
    const char* code;
    int cause;
  } cases[] = {{"02", 1},  {"2", 1},   {"47", 1},  {"07", 11}, {"17", 15}, {"03", 21},
               {"04", 22}, {"33", 30}, {"05", 32}, {"01", 10}, {"06", 0},  {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(RuleCause(c.code), c.cause) << c.code;
  EXPECT_EQ(ProportionalVacationShare(10), 0);
  EXPECT_EQ(ProportionalVacationShare(32), 0.5);
  EXPECT_EQ(ProportionalVacationShare(1), 1);
}

TEST(NoticeRules, KindFollowsCauseAndOption) {
  const struct {
    int cause;
    char option;
    int kind;
  } cases[] = {
      {1, ' ', 1},  {15, '1', 1}, {30, ' ', 1}, {32, ' ', 1}, {21, '2', 1}, {21, '1', 0},
      {21, '3', 0}, {11, ' ', 2}, {22, '2', 2}, {22, '3', 0}, {0, '2', 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NoticeKindFor(c.cause, c.option), c.kind) << c.cause << " " << c.option;
  }
}

TEST(NoticeRules, DaysGrowByThreePerYearFromOctober2011) {
  const struct {
    Date admission, start;
    int kind, days;
  } cases[] = {
      {{1, 2, 2007}, {1, 3, 2012}, 1, 45},     // five full years
      {{1, 2, 2007}, {1, 3, 2012}, 2, 30},     // the worker's notice stays at 30
      {{1, 1, 1980}, {1, 3, 2012}, 1, 90},     // thirty years, at most 90
      {{1, 1, 2000}, {13, 9, 2011}, 1, 30},    // the 30 days end on 12/10/2011
      {{1, 1, 2000}, {14, 9, 2011}, 1, 63},    // they end on 13/10/2011: eleven years
      {{10, 3, 2025}, {1, 2, 2026}, 1, 30},    // less than a year
      {{15, 11, 2019}, {16, 3, 2025}, 1, 45},  // 5 years and 4 months
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NoticeDays(c.admission, c.start, c.kind), c.days) << FormatDate(c.start);
  }
}

TEST(NoticeRules, ProjectionBeyondTheLeavingDate) {
  const Date leaving{15, 3, 2025};
  // Indemnified on the leaving day: every notice day is projected.
  NoticeProjection p = ProjectNotice(leaving, leaving, 45, kNoticeByEmployer, 1);
  EXPECT_EQ(p.start, (Date{16, 3, 2025}));
  EXPECT_EQ(p.end, (Date{29, 4, 2025}));
  EXPECT_EQ(p.daysAfterLeaving, 45);
  EXPECT_EQ(p.reference, 45);
  EXPECT_EQ(p.twelfths, 2);
  // Cause 30 halves it: 22.5 as the reference, 22 for the counts.
  p = ProjectNotice(leaving, leaving, 45, kNoticeByEmployer, 30);
  EXPECT_EQ(p.reference, 22.5);
  EXPECT_EQ(p.daysAfterLeaving, 22);
  EXPECT_EQ(p.twelfths, 1);
  // Worked to the end: nothing after the leaving date.
  p = ProjectNotice(Date{13, 2, 2025}, leaving, 30, kNoticeByEmployer, 1);
  EXPECT_EQ(p.daysAfterLeaving, 0);
  EXPECT_EQ(p.twelfths, 0);
  // Without a notice date the notice starts on the leaving date.
  p = ProjectNotice(Date{}, leaving, 30, kNoticeByWorker, 11);
  EXPECT_EQ(p.end, (Date{13, 4, 2025}));
  EXPECT_EQ(p.daysAfterLeaving, 29);
  EXPECT_EQ(p.twelfths, 0);  // only the employer's notice projects twelfths

  const struct {
    int days, twelfths;
  } twelfths[] = {{0, 0}, {14, 0}, {15, 1}, {30, 1}, {44, 1}, {45, 2}, {90, 3}};
  for (const auto& t : twelfths) EXPECT_EQ(ProjectionTwelfths(t.days), t.twelfths) << t.days;
}

TEST(NoticeRules, AdditionalIndemnityInTheThirtyDaysBeforeTheBaseMonth) {
  const struct {
    int cause;
    char option;
    int baseMonth;
    Date end;
    bool due;
  } cases[] = {
      {1, ' ', 5, {1, 4, 2025}, true},    {1, ' ', 5, {30, 4, 2025}, true},
      {1, ' ', 5, {31, 3, 2025}, false},  {1, ' ', 5, {1, 5, 2025}, false},
      {1, ' ', 1, {15, 12, 2025}, true},  {21, '2', 5, {10, 4, 2025}, true},
      {21, '3', 5, {10, 4, 2025}, false}, {11, ' ', 5, {10, 4, 2025}, false},
      {1, ' ', 0, {10, 4, 2025}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AdditionalIndemnityDue(c.cause, c.option, c.baseMonth, c.end), c.due)
        << c.cause << " " << FormatDate(c.end);
  }
}

TEST(NoticeRules, FixedTermEndedEarly) {
  const Date leaving{10, 3, 2025}, end{9, 4, 2025};
  FixedTermIndemnity f = FixedTermEndedEarly(21, '3', leaving, end);
  EXPECT_EQ(f.item, 456);
  EXPECT_EQ(f.days, 30);
  EXPECT_EQ(FixedTermEndedEarly(22, '3', leaving, end).item, 695);
  EXPECT_EQ(FixedTermEndedEarly(21, '2', leaving, end).item, 0);
  EXPECT_EQ(FixedTermEndedEarly(21, '3', end, leaving).item, 0);
  EXPECT_EQ(FixedTermEndedEarly(1, '3', leaving, end).item, 0);
}

TEST(NoticeRules, TheNoticeLetterFollowsCauseAndOption) {
  const struct {
    const char* cause;
    char option;
    char letter;
  } cases[] = {
      {"02", '1', 'A'}, {"02", '2', 'B'}, {"17", '1', 'A'}, {"07", '1', 'C'}, {"07", '2', 'D'},
      {"03", '3', 'E'}, {"04", '3', 'E'}, {"03", '2', 'B'}, {"04", '1', 'C'}, {"33", '2', 'F'},
      {"01", '1', 'G'}, {"", '2', 'B'},   {"", ' ', 'A'},   {"06", '3', 'E'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NoticeLetter(c.cause, c.option), c.letter) << c.cause << c.option;
}

}  // namespace
}  // namespace tv
