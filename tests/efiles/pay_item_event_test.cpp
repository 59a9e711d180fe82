// S-1010: the incidence codes, the process groups, the refusals of inactive
// items and of nature 9253, and a table split over lots; every event valid
// against the published schema.
#include "efiles/pay_item_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

// Builds positional pay item data: code, a description of "Salario " plus the code (so "003" gives
// "Salario 003"), the type, a fourth field fixed at "11", then the CP code, the IRRF code and the
// nature.
PayItemEventData Item(const char* code, const char* type = "1", const char* cp = "11",
                      const char* irrf = "11", const char* nature = "1000") {
  return {code, std::string("Salario ") + code, type, "11", cp, irrf, nature};
}

class PayItemEventTest : public test::EventLotTest {
 protected:
  // Every call appends one S-1010 event to lot_.file with the fixture's employer, transmitter and
  // the current choices_, so a test can change choices_ between calls and check each event in the
  // same lot.
  void Write(const PayItemEventData& item, const std::vector<EmployerProcess>& processes = {}) {
    WriteS1010(nullptr, lot_, employer_, transmitter_, item, processes, choices_);
  }
  // Validates each event of the given lot file against the evtTabRubrica schema.
  // TableSplitsIntoLotsOfFifty passes 3 after writing 120 items.
  void ExpectValidEvents(int lot = 1) { EventLotTest::ExpectValidEvents("evtTabRubrica", lot); }
};

TEST_F(PayItemEventTest, IncidenceCodesAndProcesses) {
  Write(Item("001"));
  Write(Item("002", "2", "80", "0"));
  // IRRF "78" is expected as codIncIRRF 79 and PisPasep as 00, with the description repeated in
  // observacao. The usage 311 process (type 1, 17 digits) appears under ideProcessoCP, and the
  // process blocks come in the order CP, IRRF, FGTS, PisPasep.
  Write(Item("003", "4", "25", "78"), {test::Process(311, "1", "12345678901234567", "1", "2"),
                                       test::Process(310, "2", "12345678901234567890"),
                                       test::Process(312, "2", "12345678901234567890", "7"),
                                       test::Process(313, "2", "12345678901234567890", "8")});
  // Lines end in CRLF, so each fragment searched below must spell out "\r\n" between its tags.
  const std::string text = lot_.file.Text();
  EXPECT_NE(text.find("<ideRubrica>\r\n<codRubr>001</codRubr>\r\n<ideTabRubr>0</ideTabRubr>\r\n"
                      "<iniValid>2025-01</iniValid>\r\n</ideRubrica>\r\n<dadosRubrica>\r\n"
                      "<dscRubr>Salario 001</dscRubr>\r\n<natRubr>1000</natRubr>\r\n"
                      "<tpRubr>1</tpRubr>\r\n<codIncCP>11</codIncCP>\r\n"
                      "<codIncIRRF>11</codIncIRRF>\r\n<codIncFGTS>11</codIncFGTS>\r\n"
                      "<codIncPisPasep>11</codIncPisPasep>\r\n</dadosRubrica>\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("<codIncCP>11</codIncCP>\r\n<codIncIRRF>9</codIncIRRF>"), std::string::npos);
  EXPECT_NE(text.find("<codIncCP>25</codIncCP>\r\n<codIncIRRF>79</codIncIRRF>\r\n"
                      "<codIncFGTS>11</codIncFGTS>\r\n<codIncPisPasep>00</codIncPisPasep>\r\n"
                      "<observacao>Salario 003</observacao>\r\n"
                      "<ideProcessoCP>\r\n<tpProc>1</tpProc>\r\n<nrProc>12345678901234567</nrProc>"
                      "\r\n<extDecisao>2</extDecisao>\r\n<codSusp>1</codSusp>\r\n"
                      "</ideProcessoCP>\r\n<ideProcessoIRRF>\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("<ideProcessoFGTS>\r\n<nrProc>12345678901234567890</nrProc>\r\n"
                      "</ideProcessoFGTS>\r\n<ideProcessoPisPasep>\r\n"),
            std::string::npos);
  // Beyond matching fragments, all three events must pass the event schema, leave the error flag
  // clear and print nothing.
  ExpectValidEvents();
  EXPECT_FALSE(IsXmlError());
  EXPECT_EQ(Output(), "");
}

TEST_F(PayItemEventTest, PublicAdministrationGetsTheCeiling) {
  // With this legal nature the writer adds tetoRemun. The two items differ only in CP code ("11"
  // against "00"), and the test expects one S and one N between them.
  employer_.record.legalNature = "1031";
  Write(Item("001"));
  Write(Item("002", "1", "00"));
  EXPECT_NE(lot_.file.Text().find("<tetoRemun>S</tetoRemun>"), std::string::npos);
  EXPECT_NE(lot_.file.Text().find("<tetoRemun>N</tetoRemun>"), std::string::npos);
  // The answer for the same CP code depends on the period: 25 gives S for 10/2020 but N for
  // 11/2020.
  EXPECT_EQ(CeilingCode("25", 2020, 10), "S");
  EXPECT_EQ(CeilingCode("25", 2020, 11), "N");
  ExpectValidEvents();
}

TEST_F(PayItemEventTest, AlterationAndExclusion) {
  // Action 2 (alteration) with a new start appends novaValidade after dadosRubrica. Action 3
  // (exclusion) writes only the identifying ideRubrica inside exclusao.
  choices_.tableAction = 2;
  choices_.newValidity = {"03/2025", ""};
  Write(Item("001"));
  EXPECT_NE(lot_.file.Text().find("</dadosRubrica>\r\n<novaValidade>\r\n"), std::string::npos);
  choices_.tableAction = 3;
  Write(Item("001"));
  EXPECT_NE(lot_.file.Text().find("<exclusao>\r\n<ideRubrica>\r\n<codRubr>001</codRubr>\r\n"
                                  "<ideTabRubr>0</ideTabRubr>\r\n<iniValid>2025-01</iniValid>\r\n"
                                  "</ideRubrica>\r\n</exclusao>\r\n"),
            std::string::npos);
  ExpectValidEvents();
  EXPECT_FALSE(IsXmlError());
}

TEST_F(PayItemEventTest, InactiveItemsAndEarlyNature9253AreRefused) {
  Write(Item("543"));
  // The refusal is printed as "[Rubrica] ... -> ok" and sets the error flag.
  EXPECT_EQ(Output(), "[Rubrica] A rubrica 543 está inativa e não pode ser incluída. -> ok\n");
  EXPECT_TRUE(IsXmlError());
  // The flag stays set until cleared, so it must be reset before the next write is checked.
  SetXmlError(false);
  choices_.tableAction = 2;
  Write(Item("685"));  // may still be altered
  EXPECT_FALSE(IsXmlError());
  choices_.tableAction = 1;
  choices_.validity = {"06/2024", ""};
  Write(Item("100", "1", "11", "11", "9253"));
  EXPECT_EQ(LastBoxText(), "A rubrica 100 deve ter a validade 07/2024.");
  EXPECT_TRUE(IsXmlError());
  SetXmlError(false);
  choices_.validity = {"07/2024", ""};
  Write(Item("101", "1", "11", "11", "9253"));
  EXPECT_FALSE(IsXmlError());
  ExpectValidEvents();
}

// Tabela 03 ended 1002 (DSR) on 30/04/2024; 1800 has a row per wording.
TEST_F(PayItemEventTest, NatureOutsideItsValidityIsRefusedNamingTheItem) {
  // One row per write: the nature, the start of validity (MM/YYYY), and whether the writer must
  // refuse it.
  struct Case {
    const char* nature;
    const char* start;
    bool refused;
  } cases[] = {
      {"1002", "04/2024", false}, {"1002", "05/2024", true},  {"1012", "05/2024", false},
      {"1800", "12/2025", false}, {"1800", "01/2026", false}, {"1604", "04/2019", true},
      {"1604", "05/2018", false}, {"9876", "01/2025", true},  // no such nature
  };
  for (const Case& c : cases) {
    SetXmlError(false);
    out_.str("");
    choices_.validity = {c.start, ""};
    Write(Item("021", "1", "11", "11", c.nature));
    EXPECT_EQ(IsXmlError(), c.refused) << c.nature << " " << c.start;
  }
  EXPECT_EQ(Output(),
            "[Rubrica] A natureza 9876 da rubrica 021 não está em vigor em 01/2025. -> ok\n");
}

TEST_F(PayItemEventTest, MissingNatureIsRefusedByTheWriter) {
  // An empty nature gets past the Rubrica checks and is refused by the XML writer as a required
  // natRubr field.
  Write(Item("001", "1", "11", "11", ""));
  EXPECT_EQ(Output(), "[Schema XML] O campo natRubr é obrigatório. -> ok\n");
  EXPECT_TRUE(IsXmlError());
}

// 120 pay items: lots of 50, 50 and 20 events, the sequence running on.
TEST_F(PayItemEventTest, TableSplitsIntoLotsOfFifty) {
  // 120 items give codes "001" to "120", each written as its own event.
  for (int i = 1; i <= 120; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "%03d", i);
    Write(Item(code));
  }
  ExpectValidEvents(3);
  const std::string lotSchema =
      test::EsocialSchemaFolder() + "/lote_v1_1_1/EnvioLoteEventos-v1_1_1.xsd";
  // Every event Id is this prefix plus a three-digit sequence that does not restart per lot. Lot 2
  // starts at 051 and lot 3 at 101.
  const std::string prefix = "<evento Id=\"ID1112223330000002026121304500700";
  size_t expected[] = {50, 50, 20};
  int sequence = 0;
  for (int lot = 1; lot <= 3; ++lot) {
    // The lot files are named 1.xml, 2.xml and 3.xml in the fixture's folder.
    std::string text = test::ReadFileBytes(Folder() + "/" + std::to_string(lot) + ".xml");
    // Each whole lot must pass the lot schema. Its events, extracted with a placeholder signature,
    // must number 50, 50 and 20.
    EXPECT_EQ(test::SchemaErrors(text, lotSchema), std::vector<std::string>());
    EXPECT_EQ(test::LotEventsWithPlaceholderSignature(text).size(), expected[lot - 1]);
    for (size_t i = 0; i < expected[lot - 1]; ++i) {
      char id[16];
      // The sequence is incremented before formatting, so the first Id ends in 001. The buffer
      // holds the three digits, the quote, the ">" and the terminator.
      std::snprintf(id, sizeof id, "%03d\">", ++sequence);
      EXPECT_NE(text.find(prefix + id), std::string::npos) << sequence;
    }
  }
  EXPECT_FALSE(IsXmlError());
}

}  // namespace
}  // namespace tv
