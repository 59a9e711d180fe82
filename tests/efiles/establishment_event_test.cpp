// S-1005: the establishment's inscription by kind, the RAT/FAP group only
// when it has members, the work and worker groups, every event valid.
#include "efiles/establishment_event.h"

#include "tests/efiles/event_lot_fixture.h"
#include "text/documents.h"

namespace tv {
namespace {

// An 11-digit CNO number followed by its computed check digit.
std::string ValidCno() { return std::string("12345678901") + CeiCheckDigit("12345678901"); }

class EstablishmentEventTest : public test::EventLotTest {
 protected:
  // Writes S-1005 with the fixture's employer, transmitter, data and choices into the run's open
  // lot.
  void Write(const std::vector<EmployerProcess>& processes = {}) {
    WriteS1005(nullptr, lot_, employer_, transmitter_, data_, processes, choices_);
  }
  // The FAP is given with a decimal comma and written with a dot and four places, so "1,0500"
  // becomes 1.0500.
  EstablishmentEventData data_{"4711302", "2", "1,0500", "0", "0", "", false};
};

// With no processes there is no aliqGilrat group. The employer is identified by its 8-digit root
// and the establishment by all 14 digits.
TEST_F(EstablishmentEventTest, CompanyWithoutRatOrFapProcessesHasNoRateGroup) {
  Write();
  EXPECT_TRUE(
      Contains("<ideEmpregador>\r\n<tpInsc>1</tpInsc>\r\n<nrInsc>11222333</nrInsc>\r\n"
               "</ideEmpregador>\r\n<infoEstab>\r\n<inclusao>\r\n<ideEstab>\r\n"
               "<tpInsc>1</tpInsc>\r\n<nrInsc>11222333000181</nrInsc>\r\n"
               "<iniValid>2025-01</iniValid>\r\n</ideEstab>\r\n<dadosEstab>\r\n"
               "<cnaePrep>4711302</cnaePrep>\r\n</dadosEstab>\r\n</inclusao>\r\n"));
  // An exclusion carries only ideEstab. Both events of the lot are then checked against the
  // schema.
  choices_.tableAction = 3;
  Write();
  EXPECT_TRUE(
      Contains("<exclusao>\r\n<ideEstab>\r\n<tpInsc>1</tpInsc>\r\n"
               "<nrInsc>11222333000181</nrInsc>\r\n<iniValid>2025-01</iniValid>\r\n"
               "</ideEstab>\r\n</exclusao>\r\n"));
  ExpectValidEvents("evtTabEstab");
  EXPECT_FALSE(IsXmlError());
}

TEST_F(EstablishmentEventTest, ProcessesFillTheRateAndWorkerGroups) {
  // The usages map to groups: 120 to procAdmJudRat, 125 to procAdmJudFap, 130 to infoApr and 135
  // to infoPCD. With RAT and FAP processes present, aliqGilrat also carries aliqRat and fap.
  Write({test::Process(120, "1", "12345678901234567", "1"),
         test::Process(125, "4", "1234567890123456", "2"),
         test::Process(130, "2", "12345678901234567890"),
         test::Process(135, "2", "98765432109876543210")});
  EXPECT_TRUE(
      Contains("<aliqGilrat>\r\n<aliqRat>2</aliqRat>\r\n<fap>1.0500</fap>\r\n"
               "<procAdmJudRat>\r\n<tpProc>1</tpProc>\r\n<nrProc>12345678901234567</nrProc>"
               "\r\n<codSusp>1</codSusp>\r\n</procAdmJudRat>\r\n<procAdmJudFap>\r\n"
               "<tpProc>4</tpProc>\r\n<nrProc>1234567890123456</nrProc>\r\n"
               "<codSusp>2</codSusp>\r\n</procAdmJudFap>\r\n</aliqGilrat>\r\n<infoTrab>\r\n"
               "<infoApr>\r\n<nrProcJud>12345678901234567890</nrProcJud>\r\n</infoApr>\r\n"
               "<infoPCD>\r\n<nrProcJud>98765432109876543210</nrProcJud>\r\n</infoPCD>\r\n"
               "</infoTrab>\r\n"));
  data_.headOffice = "1";  // a branch reports no quota of disabled workers
  Write({test::Process(135, "2", "98765432109876543210")});
  ExpectValidEvents("evtTabEstab");
  EXPECT_FALSE(IsXmlError());
}

TEST_F(EstablishmentEventTest, WorkAndRuralEstablishments) {
  // A CNO on the employer gives tpInsc 4 with cnpjResp set to the company. Work class 41 with
  // payroll relief 1 yields infoObra with indSubstPatrObra 1.
  employer_.party.ceiCno = ValidCno();
  data_.headOfficeWorkClass = "41";
  data_.payrollRelief = "1";
  Write();
  EXPECT_TRUE(Contains("<ideEstab>\r\n<tpInsc>4</tpInsc>\r\n<nrInsc>" + ValidCno() + "</nrInsc>"));
  EXPECT_TRUE(
      Contains("<cnaePrep>4711302</cnaePrep>\r\n<cnpjResp>11222333000181</cnpjResp>\r\n"
               "<infoObra>\r\n<indSubstPatrObra>1</indSubstPatrObra>\r\n</infoObra>\r\n"));
  // A person employer with a CAEPF gives tpInsc 3, the CAEPF digits and tpCaepf 2.
  employer_ = {
      "00002", {0, "123.456.789-09", "", "123.456.789/012-34"}, {"123.456.789-09", "4120"}, "21"};
  Write();
  EXPECT_TRUE(Contains("<tpInsc>3</tpInsc>\r\n<nrInsc>12345678901234</nrInsc>"));
  EXPECT_TRUE(Contains("<infoCaepf>\r\n<tpCaepf>2</tpCaepf>\r\n</infoCaepf>\r\n"));
  ExpectValidEvents("evtTabEstab");
  EXPECT_FALSE(IsXmlError());
}

// A FAP of 2,5 lies outside 0,5 to 2. It is still written, but a message is shown and the XML
// error flag is set.
TEST_F(EstablishmentEventTest, FapOutsideItsRangeIsRefused) {
  data_.fapBox = true;
  data_.fap = "2,5";
  Write();
  EXPECT_TRUE(Contains("<aliqGilrat>\r\n<fap>2.5000</fap>\r\n</aliqGilrat>\r\n"));
  EXPECT_EQ(Output(), "[FAP] FAP deve estar entre 0,5 e 2. -> ok\n");
  EXPECT_TRUE(IsXmlError());
}

}  // namespace
}  // namespace tv
