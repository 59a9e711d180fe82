// The thirteenth salary: twelfths from admission, leaving and leaves; the
// final payment, the advance, the settlements and the reciprocal fault.
#include "payroll/averages/thirteenth_salary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "payroll/averages/thirteenth_twelfths.h"
#include "tests/payroll/worker_history.h"

namespace tv {
namespace {

using test::Competence;
using test::Leave;
using test::Stored;

class ThirteenthSalaryTest : public test::WorkerHistoryTest {};

const Date kNone;

TEST_F(ThirteenthSalaryTest, TwelfthsFromAdmissionLeavingAndLeaves) {
  const struct {
    const char* name;
    Date admission, leaving;
    std::string leaves;
    int a, b, c, d, e;
  } cases[] = {
      {"the whole year", Date{2, 1, 2023}, kNone, "", 12, 0, 0, 0, 0},
      {"admitted on 16 April: 15 days count", Date{16, 4, 2025}, kNone, "", 9, 0, 0, 0, 0},
      {"admitted on 17 April: 14 days do not", Date{17, 4, 2025}, kNone, "", 8, 0, 0, 0, 0},
      {"admitted on 16 February: 13 days do not", Date{16, 2, 2025}, kNone, "", 10, 0, 0, 0, 0},
      {"leaving on 14 March", Date{2, 1, 2023}, Date{14, 3, 2025}, "", 2, 0, 0, 0, 0},
      {"leaving on 15 March", Date{2, 1, 2023}, Date{15, 3, 2025}, "", 3, 0, 0, 0, 0},
      // March: 9 days worked, 22 away; May: 9 away, 22 worked.
      {"maternity over two months", Date{2, 1, 2023}, kNone,
       Leave("17", "10/03/2025", "09/05/2025"), 10, 2, 0, 0, 0},
      // June: 15 days paid by the employer and 15 away, a tie.
      {"illness after the employer's 15 days", Date{2, 1, 2023}, kNone,
       Leave("03", "01/06/2025", "30/09/2025"), 9, 0, 0, 0, 0},
      {"work accident without end", Date{2, 1, 2023}, kNone, Leave("01", "01/02/2025", ""), 2, 0,
       10, 0, 0},
      {"military service", Date{2, 1, 2023}, kNone, Leave("29", "01/07/2025", "31/08/2025"), 10, 0,
       0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFileBytes(kLeaveFile, c.leaves);
    CalculationContext context;
    context.workerKey = test::kWorker;
    context.competence = Competence(2025, 13);
    context.admission = c.admission;
    context.leaving = c.leaving;
    const TwelfthCounts t = ThirteenthTwelfths(context);
    EXPECT_EQ(std::make_tuple(t.a, t.b, t.c, t.d, t.e), std::make_tuple(c.a, c.b, c.c, c.d, c.e));
  }
}

TEST_F(ThirteenthSalaryTest, LeavesReadOnceCountAsTheMonthlyCount) {
  test::WriteFileBytes(kLeaveFile, Leave("03", "20/02/2025", "10/04/2025") +
                                       Leave("15", "01/04/2025", "20/04/2025") +
                                       Leave("21", "25/06/2025", "") +
                                       Leave("16", "05/01/2025", "09/01/2025"));
  const WorkerLeaves leaves = WorkerLeaves::Read(test::kWorker);
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const LeaveDays once = leaves.Count(2025, month),
                    each = WorkerLeaveDays(test::kWorker, 2025, month);
    EXPECT_EQ(std::make_tuple(once.leave, once.vacation, once.absence),
              std::make_tuple(each.leave, each.vacation, each.absence));
  }
}

struct Expected {
  int code;
  double amount;
  std::string reference = "";
  bool operator==(const Expected& o) const {
    return code == o.code && amount == o.amount && reference == o.reference;
  }
};

std::ostream& operator<<(std::ostream& out, const Expected& e) {
  return out << e.code << " " << e.amount << " \"" << e.reference << "\"";
}

class ThirteenthEntriesTest : public test::WorkerHistoryTest {
 protected:
  // Runs the thirteenth salary twice (the second run must replace what the
  // first entered) and compares its entries with `expected`.
  void ExpectEntries(ReceiptModel& m, int cause, int projection, int chosenItem,
                     const std::string& chosenReference, const std::vector<Expected>& expected) {
    for (int run = 0; run < 2; ++run) {
      ThirteenthEntries(m, cause, projection, chosenItem, chosenReference);
      std::vector<Expected> entered;
      for (const ReceiptEntry& e : m.entries)
        if (IsThirteenthCode(e.code)) entered.push_back({e.code, e.amount, e.reference});
      std::sort(entered.begin(), entered.end(),
                [](const Expected& x, const Expected& y) { return x.code < y.code; });
      EXPECT_EQ(entered, expected);
    }
  }

  // A termination in the month of the leaving date.
  ReceiptModel Termination(const Date& leaving, std::vector<Stored> entries) {
    ReceiptModel m = Model(Competence(leaving.year, leaving.month), std::move(entries));
    m.context.kind = kTerminationCalculation;
    m.context.leaving = leaving;
    return m;
  }

 private:
  static bool IsThirteenthCode(int code) {
    for (int c : {340, 343, 350, 411, 680, 931, 935, 939, 963})
      if (code == c) return true;
    return false;
  }
};

TEST_F(ThirteenthEntriesTest, FinalPayment) {
  // January, February, May and June normal; March and April on maternity.
  const std::string maternity = Leave("17", "10/03/2025", "09/05/2025");
  const struct {
    const char* name;
    int cause, projection;
    std::vector<Expected> expected;
  } terminations[] = {
      {"termination with maternity and notice",
       0,
       1,
       {{340, 1000, "4"}, {343, 500, "2"}, {411, 250, "1"}}},
      {"reciprocal fault halves each entry",
       kReciprocalFaultCause,
       1,
       {{340, 500, "4"}, {343, 250, "2"}, {411, 125, "1"}}},
      {"dismissal for cause forfeits the proportional thirteenth", kForfeitingCause, 0, {}},
  };
  for (const auto& c : terminations) {
    SCOPED_TRACE(c.name);
    test::WriteFileBytes(kLeaveFile, maternity);
    ReceiptModel m = Termination(Date{20, 6, 2025}, {{1, 2000}});
    ExpectEntries(m, c.cause, c.projection, 0, "", c.expected);
  }

  SCOPED_TRACE("month 13: twelve twelfths, the advance paid");
  test::WriteFileBytes(kLeaveFile, "");
  Store(Competence(2025, 11), {{1, 3000}, {350, 1500}});
  ReceiptModel m = Model(Competence(2025, 13));
  ExpectEntries(m, 0, 0, 0, "", {{340, 3000, "12"}, {680, 1500}});
}

TEST_F(ThirteenthEntriesTest, Advance) {
  // The advance paid in November counts the twelfths up to October, the
  // month before the payment (Decreto 57.155/1965 art. 3):
  //   admitted 10 March: March to October, 8; 4000,00 x 50 % x 8 / 12 = 1333,33
  //   admitted 16 April (15 days count): April to October, 7;
  //     3001,00 x 50 % x 7 / 12 = 875,2916 -> 875,29, rounded up 876,00
  //   the whole year: January to October, 10; 3001,00 x 50 % x 10 / 12 =
  //     1250,4166 -> 1250,42, rounded up 1251,00
  const struct {
    const char* name;
    Date admission;
    double salary;
    int roundingOption;
    double amount;
  } cases[] = {
      {"admitted 10 March: eight twelfths", Date{10, 3, 2025}, 4000.00, 0, 1333.33},
      {"seven twelfths", Date{16, 4, 2025}, 3001.00, 0, 875.29},
      {"seven twelfths rounded up", Date{16, 4, 2025}, 3001.00, 1, 876.00},
      {"the year to October rounded up", Date{2, 1, 2023}, 3001.00, 1, 1251.00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiptModel m = Model(Competence(2025, 11));
    m.context.admission = c.admission;
    m.context.roundingOption = c.roundingOption;
    m.context.baseSalary = c.salary;
    ExpectEntries(m, 0, 0, 350, "50", {{350, c.amount, "50"}});
  }
}

// The advance on fewer twelfths leaves month 13 and the December settlement
// paying the year: admitted 10 March at 4000,00, month 13 pays the ten
// twelfths of March to December (3333,33) less the advance as 680, and
// December, with the same average, has nothing left to settle.
TEST_F(ThirteenthEntriesTest, AdvanceThenMonth13AndDecember) {
  ReceiptModel advance = Model(Competence(2025, 11));
  advance.context.admission = Date{10, 3, 2025};
  advance.context.baseSalary = 4000.00;
  ThirteenthEntries(advance, 0, 0, 350, "50");
  ASSERT_DOUBLE_EQ(EntryAmount(advance, 350), 1333.33);
  Store(Competence(2025, 11), {{1, 4000}, {350, 1333.33}});

  ReceiptModel month13 = Model(Competence(2025, 13));
  month13.context.admission = Date{10, 3, 2025};
  month13.context.baseSalary = 4000.00;
  ExpectEntries(month13, 0, 0, 0, "", {{340, 3333.33, "10"}, {680, 1333.33}});
  Store(Competence(2025, 13), {{340, 3333.33}, {680, 1333.33}});

  ReceiptModel december = Model(Competence(2025, 12), {{1, 4000}});
  december.context.admission = Date{10, 3, 2025};
  december.context.baseSalary = 4000.00;
  ExpectEntries(december, 0, 0, 0, "", {});
}

TEST_F(ThirteenthEntriesTest, SettlementAgainstMonth13) {
  const struct {
    const char* name;
    Date leaving;
    std::vector<Stored> current;
    double paid;
    std::vector<Expected> expected;
  } cases[] = {
      // Due: 3000,00 + 1200,00 / 12 months.
      {"December: more due than paid", kNone, {{1, 3000}, {30, 1200}}, 3000, {{340, 100}}},
      {"December: more paid than due", kNone, {{1, 3000}}, 3300, {{680, 300}}},
      // Due: 3000,00 + 600,00 / 12; the notice projection on the same average.
      {"termination after month 13",
       Date{20, 12, 2025},
       {{1, 2000}, {30, 600}},
       3000,
       {{340, 50}, {411, 254.17, "1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    history_ = ReceiptHistory();
    Store(Competence(2025, 13), {{340, c.paid}});
    ReceiptModel m = c.leaving.Empty() ? Model(Competence(2025, 12), c.current)
                                       : Termination(c.leaving, c.current);
    ExpectEntries(m, 0, 1, 0, "", c.expected);
  }
}

TEST_F(ThirteenthEntriesTest, NoPayment) {
  Store(Competence(2025, 13), {{340, 3000}});
  ReceiptModel ordinary = Model(Competence(2025, 6), {{1, 3000}});
  ExpectEntries(ordinary, 0, 0, 0, "", {});
  ReceiptModel withoutThirteenth = Model(Competence(2025, 13));
  withoutThirteenth.context.category = 107;
  ExpectEntries(withoutThirteenth, 0, 0, 0, "", {});
}

}  // namespace
}  // namespace tv
