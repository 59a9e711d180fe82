// The declared CAGED records and the worker codes they map to "L2009".
#include "efiles/caged/caged_codes.h"

#include <gtest/gtest.h>

#include "efiles/caged/caged_layout.h"

namespace tv {
namespace {

TEST(CagedLayoutTest, EveryRecordFillsItsLineWithoutGapOrOverlap) {
  for (const RecordLayout* layout : CagedLayouts()) {
    EXPECT_EQ(layout->length, 240) << layout->record;
    EXPECT_EQ(CheckLayoutTable(*layout), "");
  }
  // The totals written back into record A sit where the layout puts them.
  EXPECT_EQ(kCagedDeclarer.Find("estabelecimentos")->position, 139);
  EXPECT_EQ(kCagedDeclarer.Find("movimentacoes")->position, 144);
}

TEST(CagedCodesTest, WorkerCodesMapToTheLayoutsCodes) {
  struct Case {
    int got, want;
  } cases[] = {
      {CagedSchooling("01"), 1},
      {CagedSchooling("09"), 9},
      {CagedSchooling("10"), 9},
      {CagedSchooling("11"), 10},
      {CagedSchooling("12"), 11},
      {CagedRace("1"), 2},
      {CagedRace("2"), 4},
      {CagedRace("3"), 8},
      {CagedRace("4"), 6},
      {CagedRace("5"), 1},
      {CagedRace("6"), 9},
      {CagedAdmission("1", "1"), 20},
      {CagedAdmission("1", "2"), 25},
      {CagedAdmission("2", "1"), 70},
      {CagedLeaving("02"), 31},
      {CagedLeaving("01"), 32},
      {CagedLeaving("07"), 40},
      {CagedLeaving("06"), 43},
      {CagedLeaving("10"), 60},
      {CagedLeaving("33"), 90},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

}  // namespace
}  // namespace tv
