// The RAIS tables and the relationships of a year as far as they do not
// need stored receipts: who is declared, the leaves cut to the year and the
// relationship, the codes RAIS takes for the eSocial reasons.
#include "efiles/rais/rais_year.h"

#include <gtest/gtest.h>

#include "efiles/layout/layout_file.h"
#include "efiles/rais/rais_layout.h"

namespace tv {
namespace {

TEST(RaisLayoutTest, EveryRecordIsWholeAndKnownByItsType) {
  for (const RecordLayout* layout : RaisLayouts()) {
    EXPECT_EQ(CheckLayoutTable(*layout), "") << layout->record;
    EXPECT_EQ(layout->length, 584);
  }
  FixedLine closing(kRaisClosing);
  closing.Set("sequencia", 7L).Set("inscricao", "123").Set("registros_1", 1L);
  std::string text = closing.Text();
  EXPECT_EQ(text.substr(0, 35), "00000700000000000123009000001000000");
  EXPECT_EQ(CheckLayoutText(RaisLayouts(), text + "\r\n"), "");
}

TEST(RaisYearTest, DeclaresWhoWasEmployedOnAnyDayOfTheYear) {
  struct {
    Date admission, leaving;
    bool declared;
  } cases[] = {
      {{1, 3, 2025}, {}, true},               // admitted in the year
      {{1, 3, 2020}, {}, true},               // employed the whole year
      {{1, 3, 2020}, {20, 8, 2025}, true},    // left in the year
      {{1, 3, 2020}, {31, 12, 2024}, false},  // left the year before
      {{2, 1, 2026}, {}, false},              // admitted the year after
      {{}, {}, false},                        // no admission
  };
  for (const auto& c : cases) {
    WorkerData w;
    w.admission = c.admission;
    w.leaving = c.leaving;
    EXPECT_EQ(EmployedInYear(w, 2025), c.declared) << FormatDate(c.admission);
  }
}

TEST(RaisYearTest, LeavesAreCutToTheYearAndCountedInDays) {
  std::vector<WorkerData> workers(1);
  WorkerData& w = workers[0];
  w.key = "00001";
  w.admission = {1, 3, 2020};
  w.leaving = {20, 8, 2025};
  w.leavingCause = "02";
  w.leaves = {{"17", {1, 4, 2025}, {}},               // maternity, open: to the leaving
              {"03", {20, 12, 2024}, {10, 1, 2025}},  // illness from the year before
              {"99", {1, 2, 2025}, {5, 2, 2025}},     // not declared by RAIS
              {"01", {1, 1, 2024}, {31, 1, 2024}}};   // outside the year
  ReceiptHistory none;
  std::vector<RaisRelationship> year = RelationshipsOfYear(workers, none, {}, 2025);
  ASSERT_EQ(year.size(), 1u);
  const RaisRelationship& r = year[0];
  EXPECT_EQ(r.leavingCause, "11");
  ASSERT_EQ(r.leaves.size(), 2u);
  EXPECT_EQ(r.leaves[0].reason, "40");
  EXPECT_EQ(FormatDate(r.leaves[0].start), "01/01/2025");
  EXPECT_EQ(FormatDate(r.leaves[0].end), "10/01/2025");
  EXPECT_EQ(r.leaves[1].reason, "50");
  EXPECT_EQ(FormatDate(r.leaves[1].end), "20/08/2025");
  EXPECT_EQ(r.leaveDays, 10 + 142);
  for (double amount : r.months) EXPECT_EQ(amount, 0);
}

TEST(RaisYearTest, TerminationCausesInRaisCodes) {
  struct {
    const char* reason;
    const char* cause;
  } cases[] = {{"01", "10"}, {"02", "11"}, {"06", "12"}, {"07", "21"},
               {"10", "60"}, {"33", "90"}, {"", "11"}};
  for (const auto& c : cases) EXPECT_EQ(RaisLeavingCause(c.reason), c.cause) << c.reason;
}

}  // namespace
}  // namespace tv
