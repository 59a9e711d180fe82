// S-1070: judicial and administrative processes, the matter rule, and the
// exclusion; every event valid.
#include "efiles/process_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

class ProcessEventTest : public test::EventLotTest {
 protected:
  void Write(const EmployerProcess& p) {
    WriteS1070(nullptr, lot_, employer_, transmitter_, p, choices_);
  }
  EmployerProcess Judicial() {
    EmployerProcess p;
    p.code = "000001";
    p.type = "2";
    p.number = "12345678901234567890";
    p.author = "1";
    p.matter = "1";
    p.state = "SP";
    p.cityCode = "3550308";
    p.court = "12";
    p.suspension = "1";
    p.suspensionKind = "1";
    p.decisionDate = "15/03/2024";
    p.deposit = "1";
    return p;
  }
};

TEST_F(ProcessEventTest, JudicialTaxProcessAndAdministrativeProcess) {
  Write(Judicial());
  EXPECT_TRUE(
      Contains("<ideProcesso>\r\n<tpProc>2</tpProc>\r\n<nrProc>12345678901234567890</nrProc>"
               "\r\n<iniValid>2025-01</iniValid>\r\n</ideProcesso>\r\n<dadosProc>\r\n"
               "<indAutoria>1</indAutoria>\r\n<indMatProc>1</indMatProc>\r\n"
               "<dadosProcJud>\r\n<ufVara>SP</ufVara>\r\n<codMunic>3550308</codMunic>\r\n"
               "<idVara>12</idVara>\r\n</dadosProcJud>\r\n<infoSusp>\r\n"
               "<codSusp>1</codSusp>\r\n<indSusp>01</indSusp>\r\n"
               "<dtDecisao>2024-03-15</dtDecisao>\r\n<indDeposito>S</indDeposito>\r\n"
               "</infoSusp>\r\n</dadosProc>\r\n"));
  EmployerProcess administrative = Judicial();
  administrative.type = "1";
  administrative.number = "12345678901234567";
  administrative.matter = "7";
  Write(administrative);
  EXPECT_TRUE(Contains("<dadosProc>\r\n<indMatProc>7</indMatProc>\r\n</dadosProc>\r\n"));
  choices_.tableAction = 2;
  choices_.newValidity = {"06/2025", ""};
  Write(Judicial());
  choices_.tableAction = 3;
  Write(Judicial());
  ExpectValidEvents("evtTabProcesso");
  EXPECT_FALSE(IsXmlError());
}

TEST_F(ProcessEventTest, MatterOtherThanOneOrSevenIsRefused) {
  EmployerProcess p = Judicial();
  p.matter = "03";
  Write(p);
  EXPECT_TRUE(Contains("<indMatProc>3</indMatProc>\r\n</dadosProc>\r\n"));
  EXPECT_EQ(Output(), "[Processo] A matéria deve ser 01 ou 07. -> ok\n");
  EXPECT_TRUE(IsXmlError());
}

TEST_F(ProcessEventTest, FindProcessIteratesByUsageAndWorker) {
  std::vector<EmployerProcess> processes(4);
  processes[0].usage = 210;
  processes[1].usage = 311;
  processes[2].usage = 210;
  processes[2].worker = "000007";
  processes[3].usage = 410;
  size_t next = 0;
  EXPECT_EQ(FindProcess(nullptr, processes, 210, "", next), &processes[0]);
  EXPECT_EQ(FindProcess(nullptr, processes, 210, "", next), &processes[2]);
  EXPECT_EQ(FindProcess(nullptr, processes, 210, "", next), nullptr);
  next = 0;
  EXPECT_EQ(FindProcess(nullptr, processes, 210, "000007", next), &processes[2]);
  EXPECT_FALSE(IsXmlError());
  next = 0;
  EXPECT_EQ(FindProcess(nullptr, processes, 430, "", next), nullptr);
  EXPECT_EQ(LastBoxText(),
            "É preciso cadastrar o processo no menu:\n\nEmpregador - Dados Adicionais - Processo.");
  EXPECT_TRUE(IsXmlError());
}

}  // namespace
}  // namespace tv
