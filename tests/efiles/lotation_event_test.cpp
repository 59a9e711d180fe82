// S-1020: the employer as its own lotação, the inscription each type of
// lotação carries, other entities suspended by processes, port operators.
#include "efiles/lotation_event.h"

#include "tests/efiles/event_lot_fixture.h"
#include "text/documents.h"

namespace tv {
namespace {

// Each Write adds one S-1020 event to the fixture's open lot, using the fixture's employer,
// transmitter and choices; the tests then search the lot text with Contains.
class LotationEventTest : public test::EventLotTest {
 protected:
  void Write(const LotationEventData& data, const std::vector<EmployerProcess>& processes = {}) {
    WriteS1020(nullptr, lot_, employer_, transmitter_, data, processes, choices_);
  }
};

// For an employer with a CPF, the lotação type follows the FPAS: 868 gives 24 and 515 gives 21.
// The CNPJ company with 868 gives 01.
TEST(EmployerLotationType, ByInscriptionAndFpas) {
  EXPECT_EQ(EmployerLotationType(test::kCompanyCnpj, "868"), "01");
  EXPECT_EQ(EmployerLotationType("123.456.789-09", "868"), "24");
  EXPECT_EQ(EmployerLotationType("123.456.789-09", "515"), "21");
}

TEST_F(LotationEventTest, EmployerAsItsOwnLotation) {
  // For type 01 the inscription is the employer's own, so the expected block has no tpInsc or
  // nrInsc under dadosLotacao.
  Write({"00001", "01", "", {7, test::kCompanyCnpj, "", ""}, "515", "0115", "", ""});
  EXPECT_TRUE(
      Contains("<infoLotacao>\r\n<inclusao>\r\n<ideLotacao>\r\n"
               "<codLotacao>00001</codLotacao>\r\n<iniValid>2025-01</iniValid>\r\n"
               "</ideLotacao>\r\n<dadosLotacao>\r\n<tpLotacao>01</tpLotacao>\r\n"
               "<fpasLotacao>\r\n<fpas>515</fpas>\r\n<codTercs>0115</codTercs>\r\n"
               "</fpasLotacao>\r\n</dadosLotacao>\r\n</inclusao>\r\n"));
  // A second event with another table action and an empty inscription must still pass the
  // evtTabLotacao schema.
  choices_.tableAction = 3;
  Write({"00001", "01", "", {}, "515", "0115", "", ""});
  ExpectValidEvents("evtTabLotacao");
  EXPECT_FALSE(IsXmlError());
}

TEST_F(LotationEventTest, TypedLotationsCarryTheirInscriptionAndGroups) {
  // The CNO is eleven digits followed by the digit from CeiCheckDigit, so it matches what the
  // type-02 lotação must carry.
  std::string cno = std::string("12345678901") + CeiCheckDigit("12345678901");
  // A partial contract on a construction work, with two suspended entities.
  Write({"00002", "02", "", {7, "44.555.666/0001-81", cno, ""}, "507", "0115", "", ""},
        {test::Process(210, "2", "12345678901234567890", "1", "", "0002"),
         test::Process(210, "2", "22345678901234567890", "2", "", "0003")});
  // Type 02 carries its CNO as tpInsc 4; each process becomes its own procJudTerceiro, and the
  // expected text checks the first of them.
  EXPECT_TRUE(Contains("<tpLotacao>02</tpLotacao>\r\n<tpInsc>4</tpInsc>\r\n<nrInsc>" + cno +
                       "</nrInsc>\r\n<fpasLotacao>\r\n<fpas>507</fpas>\r\n"
                       "<codTercs>0115</codTercs>\r\n<codTercsSusp>0005</codTercsSusp>\r\n"
                       "<infoProcJudTerceiros>\r\n<procJudTerceiro>\r\n<codTerc>0002</codTerc>\r\n"
                       "<nrProcJud>12345678901234567890</nrProcJud>\r\n<codSusp>1</codSusp>\r\n"
                       "</procJudTerceiro>\r\n"));
  // The contractor's CNPJ is written with its dots, slash and dash removed.
  EXPECT_TRUE(
      Contains("<infoEmprParcial>\r\n<tpInscContrat>1</tpInscContrat>\r\n"
               "<nrInscContrat>44555666000181</nrInscContrat>\r\n</infoEmprParcial>\r\n"));
  // A port operator, identified by its CNPJ.
  Write({"00003", "08", "", {7, test::kCompanyCnpj, "", ""}, "680", "0000", "3", "0,7500"});
  EXPECT_TRUE(
      Contains("<tpLotacao>08</tpLotacao>\r\n<tpInsc>1</tpInsc>\r\n"
               "<nrInsc>11222333000181</nrInsc>\r\n"));
  // The FAP is typed with a decimal comma, "0,7500", and written with a point.
  EXPECT_TRUE(
      Contains("<dadosOpPort>\r\n<aliqRat>3</aliqRat>\r\n<fap>0.7500</fap>\r\n"
               "</dadosOpPort>\r\n"));
  ExpectValidEvents("evtTabLotacao");
  EXPECT_FALSE(IsXmlError());
  // An empty Output means no message box was shown for any of these events.
  EXPECT_EQ(Output(), "");
}

TEST_F(LotationEventTest, LotationWithoutTheInscriptionOfItsTypeIsRefused) {
  Write({"00004", "03", "", {7, "", "", ""}, "515", "0115", "", ""});
  // Output holds line breaks escaped as \n, so the expected text spells them that way.
  EXPECT_NE(Output().find("[GetInsc] Setor / lotação deve ter:\\n\\nCPF - pessoa física\\n -> ok"),
            std::string::npos)
      << Output();
  EXPECT_TRUE(IsXmlError());
}

}  // namespace
}  // namespace tv
