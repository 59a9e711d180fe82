// Reopening and closing of the periodic events: the flags by the counts of
// the run, the transDCTFWeb rule, the Reinf closing; eSocial events valid.
#include "efiles/period_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

class PeriodEventTest : public test::EventLotTest {
 protected:
  // closing false writes a reopening and true writes a closing. reinf picks the Reinf form, and
  // counts sets the event flags of a closing.
  void Write(bool closing, const PeriodCounts& counts = {}, bool reinf = false) {
    WritePeriodEvent(nullptr, lot_, employer_, transmitter_, choices_, reinf, counts, closing);
  }
};

TEST_F(PeriodEventTest, ReopeningAndClosingOfACompetence) {
  choices_.year = 2021;
  choices_.month = 9;
  Write(false);
  // The first event of the lot carries sequence 001. nrInsc is the 8-digit prefix of the
  // employer's inscription.
  EXPECT_TRUE(
      Contains("<evtReabreEvPer Id=\"ID1112223330000002026121304500700001\">\r\n"
               "<ideEvento>\r\n<indApuracao>1</indApuracao>\r\n<perApur>2021-09</perApur>"
               "\r\n<tpAmb>2</tpAmb>\r\n<procEmi>1</procEmi>\r\n<verProc>1.00</verProc>\r\n"
               "</ideEvento>\r\n<ideEmpregador>\r\n<tpInsc>1</tpInsc>\r\n"
               "<nrInsc>11222333</nrInsc>\r\n</ideEmpregador>\r\n</evtReabreEvPer>\r\n"));
  ExpectValidEvents("evtReabreEvPer");
  EXPECT_FALSE(IsXmlError());
}

TEST_F(PeriodEventTest, ClosingFlagsAndTransDctfWeb) {
  struct Case {
    int year, month;
    const char* classTrib;
    // Index 0 sets evtRemun, index 1 evtPgtos and index 4 evtInfoComplPer, as the first two cases
    // show ({0, 2} and {3, 0, 0, 0, 1}).
    PeriodCounts counts;
    // transDCTFWeb is expected for 10/2021 with class 04 or 22, but not for 09/2021, nor for
    // 10/2021 with class 99.
    const char* expected;
  } cases[] = {
      {2021,
       9,
       "04",
       {0, 2},
       "<evtRemun>N</evtRemun>\r\n<evtPgtos>S</evtPgtos>\r\n"
       "<evtComProd>N</evtComProd>\r\n<evtContratAvNP>N</evtContratAvNP>\r\n"
       "<evtInfoComplPer>N</evtInfoComplPer>\r\n</infoFech>\r\n"},
      {2021,
       10,
       "04",
       {3, 0, 0, 0, 1},
       "<evtRemun>S</evtRemun>\r\n<evtPgtos>N</evtPgtos>\r\n"
       "<evtComProd>N</evtComProd>\r\n<evtContratAvNP>N</evtContratAvNP>\r\n"
       "<evtInfoComplPer>S</evtInfoComplPer>\r\n<transDCTFWeb>S</transDCTFWeb>\r\n</infoFech>\r\n"},
      {2021,
       10,
       "22",
       {},
       "<evtInfoComplPer>N</evtInfoComplPer>\r\n"
       "<transDCTFWeb>S</transDCTFWeb>\r\n</infoFech>\r\n"},
      {2021, 10, "99", {}, "<evtInfoComplPer>N</evtInfoComplPer>\r\n</infoFech>\r\n"},
  };
  for (const Case& c : cases) {
    choices_.year = c.year;
    choices_.month = c.month;
    employer_.taxClassification = c.classTrib;
    // Only the text this closing appends is searched, so a fragment cannot be matched by an
    // earlier case's event.
    size_t from = lot_.file.Text().size();
    Write(true, c.counts);
    std::string written = lot_.file.Text().substr(from);
    EXPECT_NE(written.find(c.expected), std::string::npos) << c.month << " " << c.classTrib;
    // No closing in these cases carries indRetif.
    EXPECT_EQ(written.find("<indRetif>"), std::string::npos);
  }
  ExpectValidEvents("evtFechaEvPer");
  EXPECT_FALSE(IsXmlError());
}

TEST_F(PeriodEventTest, ReinfClosingNamesItsKindsAndOldPayments) {
  // The Reinf closing lists these kinds before its optional evtPgtos.
  const char kinds[] =
      "<infoFech>\r\n<evtServTm>N</evtServTm>\r\n<evtServPr>N</evtServPr>\r\n"
      "<evtAssDespRec>N</evtAssDespRec>\r\n<evtAssDespRep>N</evtAssDespRep>\r\n"
      "<evtComProd>N</evtComProd>\r\n<evtCPRB>N</evtCPRB>\r\n<evtAquis>N</evtAquis>\r\n";
  choices_.year = 2018;
  choices_.month = 10;
  Write(true, {}, true);
  EXPECT_TRUE(Contains(std::string(kinds) + "<evtPgtos>N</evtPgtos>\r\n</infoFech>\r\n"));
  EXPECT_TRUE(
      Contains("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtFechamento/"
               "v2_01_02\">\r\n<evtFechaEvPer id=\"ID1112223330000002026121304500700001\">"
               "\r\n<ideEvento>\r\n<perApur>2018-10</perApur>\r\n"));
  choices_.month = 11;
  Write(true, {}, true);
  EXPECT_TRUE(Contains(std::string(kinds) + "</infoFech>\r\n</evtFechaEvPer>\r\n</Reinf>\r\n"));
  Write(false, {}, true);
  EXPECT_TRUE(
      Contains("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtReabreEvPer/"
               "v2_01_02\">\r\n"));
  EXPECT_FALSE(IsXmlError());
}

}  // namespace
}  // namespace tv
