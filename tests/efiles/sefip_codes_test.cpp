// The declared SEFIP records and the codes they take from the registers.
#include "efiles/sefip/sefip_codes.h"

#include <gtest/gtest.h>

#include "efiles/sefip/sefip_inscription.h"
#include "efiles/sefip/sefip_layout.h"

namespace tv {
namespace {

TEST(SefipLayoutTest, EveryRecordFillsItsLineWithoutGapOrOverlap) {
  // Both the SEFIP and GRRF tables must pass the layout check with 360 characters per record, and
  // each record's last field must have source "*".
  for (const auto* layouts : {&SefipLayouts(), &GrrfLayouts()})
    for (const RecordLayout* layout : *layouts) {
      EXPECT_EQ(layout->length, 360) << layout->record;
      EXPECT_EQ(CheckLayoutTable(*layout), "");
      EXPECT_EQ(layout->fields.back().source, "*") << layout->record;
      // An empty line of each record is already a valid one.
      EXPECT_EQ(FixedLine(*layout).Text().size(), 360u);
    }
}

TEST(SefipCodesTest, InscriptionByMask) {
  struct Case {
    const char* cpfCnpj;
    const char* cei;
    const char* mask;
    const char* type;
    const char* number;
  } cases[] = {
      {"11.222.333/0001-81", "", "132", "1", "11222333000181"},
      {"123.456.789-09", "", "132", "3", "00012345678909"},
      {"123.456.789-09", "51.23456.78907", "1x2", "2", "00512345678907"},
      {"123.456.789-09", "", "1x2A", " ", "              "},
      {"123.456.789-09", "", "1x2B", "0", "00000000000000"},
      {"123.456.789-09", "", "1x2", "1", "00012345678909"},
  };
  for (const Case& c : cases) {
    SefipInscription insc = SefipInscriptionOf(c.cpfCnpj, c.cei, c.mask);
    EXPECT_EQ(insc.type, c.type) << c.cpfCnpj << " " << c.mask;
    EXPECT_EQ(insc.number, c.number) << c.cpfCnpj << " " << c.mask;
  }
  // The formatted number passes, while the same digits with a different last digit, a 10-digit
  // number and an empty string all fail.
  EXPECT_TRUE(ValidPis("120.12345.67-2"));
  EXPECT_FALSE(ValidPis("12012345673"));
  EXPECT_FALSE(ValidPis("1201234567"));
  EXPECT_FALSE(ValidPis(""));
}

TEST(SefipCodesTest, MovementCodesAndTheirCompetenceRules) {
  struct Case {
    const char* reason;
    long days;
    const char* code;
    const char* back;
  } leaves[] = {
      {"01", 16, "O1", "Z2"}, {"01", 15, "O3", "Z6"},  {"03", 20, "P1", "Z5"},
      {"03", 10, "P3", "Z5"}, {"17", 120, "Q1", "Z1"}, {"18", 60, "Q2", "Z1"},
      {"29", 300, "R", "Z4"}, {"21", 30, "X", "Z5"},   {"15", 30, "", ""},
      {"10", 5, "", ""},      {"99", 3, "Y", "Z5"},
  };
  for (const Case& c : leaves) {
    SefipLeaveMovement m = SefipLeaveCodes(c.reason, c.days);
    EXPECT_EQ(m.code, c.code) << c.reason;
    EXPECT_EQ(m.returnCode, c.back) << c.reason;
  }
  // Whether a code needs a base depends on the competence: P3 from 11/2020, Q1 from 08/2015, and
  // O1 not at 01/2024.
  EXPECT_FALSE(SefipCodeNeedsBase("P3", {1, 10, 2020}));
  EXPECT_TRUE(SefipCodeNeedsBase("P3", {1, 11, 2020}));
  EXPECT_FALSE(SefipCodeNeedsBase("Q1", {1, 7, 2015}));
  EXPECT_TRUE(SefipCodeNeedsBase("Q1", {1, 8, 2015}));
  EXPECT_FALSE(SefipCodeNeedsBase("O1", {1, 1, 2024}));

  // The same reason "02" gives I1 with 1 and I4 with 6. An empty reason gives L.
  EXPECT_EQ(SefipLeavingCode("02", 1), "I1");
  EXPECT_EQ(SefipLeavingCode("02", 6), "I4");
  EXPECT_EQ(SefipLeavingCode("01", 1), "H");
  EXPECT_EQ(SefipLeavingCode("07", 1), "J");
  EXPECT_EQ(SefipLeavingCode("33", 1), "I5");
  EXPECT_EQ(SefipLeavingCode("", 1), "L");

  EXPECT_EQ(SefipCategory("101"), 1);
  EXPECT_EQ(SefipCategory("103"), 7);
  EXPECT_EQ(SefipCategory("722"), 5);
  // Category 901 maps to 0. SefipNotEmployed is true for 13 and false for 11.
  EXPECT_EQ(SefipCategory("901"), 0);
  EXPECT_TRUE(SefipNotEmployed(13));
  EXPECT_FALSE(SefipNotEmployed(11));
}

}  // namespace
}  // namespace tv
