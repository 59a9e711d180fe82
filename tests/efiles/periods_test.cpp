// Validity periods of table events and the period of assessment.
#include "efiles/periods.h"

#include "efiles/xml_error.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

class PeriodsTest : public test::XmlTest {
 protected:
  // A fresh, empty file for each test, so each test sees only its own output.
  XmlFile file_;
};

TEST_F(PeriodsTest, ValidityIsWrittenAsYearAndMonth) {
  // "MM/YYYY" becomes "YYYY-MM". An empty end writes no fimValid.
  WriteValidity(file_, {"01/2025", ""});
  WriteValidity(file_, {"07/2024", "12/2025"});
  EXPECT_EQ(file_.Text(),
            "<iniValid>2025-01</iniValid>\r\n"
            "<iniValid>2024-07</iniValid>\r\n<fimValid>2025-12</fimValid>\r\n");
  EXPECT_FALSE(IsXmlError());
}

TEST_F(PeriodsTest, MissingStartIsRefused) {
  // A missing start is still written as an empty iniValid along with the end, and it raises the
  // box and the error flag.
  WriteValidity(file_, {"", "12/2025"});
  EXPECT_EQ(file_.Text(), "<iniValid></iniValid>\r\n<fimValid>2025-12</fimValid>\r\n");
  EXPECT_EQ(LastBoxText(), "O campo iniValid é obrigatório.");
  EXPECT_TRUE(IsXmlError());
  EXPECT_EQ(ValidityMonth("01/0000"), "");
}

TEST_F(PeriodsTest, NewValidityOnlyForAnAlterationWithANewStart) {
  // Nothing is written for action 1, nor for an alteration without a new start. Only action 2 with
  // a start writes the block.
  WriteNewValidity(file_, 1, {"02/2025", ""});
  WriteNewValidity(file_, 2, {"", "03/2025"});
  EXPECT_EQ(file_.Text(), "");
  WriteNewValidity(file_, 2, {"02/2025", "03/2025"});
  EXPECT_EQ(file_.Text(),
            "<novaValidade>\r\n<iniValid>2025-02</iniValid>\r\n<fimValid>2025-03</fimValid>\r\n"
            "</novaValidade>\r\n");
}

TEST(PeriodOfAssessment, ThirteenthSalaryOfAnAnnualAssessmentIsTheYear) {
  struct Case {
    int year, month, monthly;
    const char* text;
    int ind;
  } cases[] = {
      {2025, 13, 0, "2025", 2},
      {2025, 3, 0, "2025-03", 1},
      {2025, 13, 1, "2025-13", 1},  // monthly form (Reinf)
      {0, 3, 0, "", 1},
  };
  for (const Case& c : cases) {
    PeriodOfAssessmentText p = PeriodOfAssessment(c.year, c.month, c.monthly);
    EXPECT_EQ(p.text, c.text);
    EXPECT_EQ(p.indApuracao, c.ind);
  }
}

}  // namespace
}  // namespace tv
