// S-1070: judicial and administrative processes, the matter rule, and the
// exclusion; every event valid.
#include "efiles/process_event.h"

#include "efiles/establishment_event.h"
#include "efiles/pay_item_event.h"
#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

class ProcessEventTest : public test::EventLotTest {
 protected:
  void Write(const EmployerProcess& p) {
    WriteS1070(nullptr, lot_, employer_, transmitter_, p, choices_);
  }
  // A judicial process (type 2, 20 digits, matter 1) with suspension and deposit data.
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
  // suspensionKind "1" is written as indSusp 01, the decision date "15/03/2024" as 2024-03-15, and
  // deposit "1" as S.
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
  // The administrative process with matter 7 writes only indMatProc in dadosProc, dropping
  // authorship, court and suspension data.
  EXPECT_TRUE(Contains("<dadosProc>\r\n<indMatProc>7</indMatProc>\r\n</dadosProc>\r\n"));
  // An alteration and an exclusion of the same process follow in the lot, and all four events must
  // pass evtTabProcesso.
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
  // Matter "03" is still written, as 3, but is refused with a message and the error flag.
  Write(p);
  EXPECT_TRUE(Contains("<indMatProc>3</indMatProc>\r\n</dadosProc>\r\n"));
  EXPECT_EQ(Output(), "[Processo] A matéria deve ser 01 ou 07. -> ok\n");
  EXPECT_TRUE(IsXmlError());
}

// A number stored by other means than the dialog (an import, an older
// version) meets the dialog's rule in every event that writes nrProc.
TEST_F(ProcessEventTest, NumberOfTheWrongLengthForItsKindIsRefused) {
  const std::string judicial21 = "123456789012345678901";
  EmployerProcess p = Judicial();
  p.number = judicial21;
  Write(p);
  EXPECT_EQ(Output(),
            "[Processo] O número do processo judicial deve ter 20 dígitos.\\n\\nProcesso "
            "000001: 123456789012345678901 -> ok\n");
  EXPECT_TRUE(IsXmlError());
  struct Case {
    int usage;
    const char* type;
    std::string number;
    bool refused;
  } cases[] = {
      {120, "2", judicial21, true},  // S-1005, RAT process
      {125, "1", "123456789012345", true},
      {120, "1", judicial21, false},  // an administrative process may have 21
      {311, "2", judicial21, true},   // S-1010
      {312, "1", "12345678901234567", true},
      {311, "1", "1234567890123456", false},
  };
  for (const Case& c : cases) {
    SetXmlError(false);
    EmployerProcess process = test::Process(c.usage, c.type, c.number, "1", "1");
    // Usages below 300 go through the S-1005 writer and the rest through S-1010, so both writers
    // apply the number rule.
    if (c.usage < 300)
      WriteS1005(nullptr, lot_, employer_, transmitter_, {"4711302", "2", "1,0500", "0", "0", ""},
                 {process}, choices_);
    else
      WriteS1010(nullptr, lot_, employer_, transmitter_,
                 {"001", "Salario", "1", "11", "11", "11", "1000"}, {process}, choices_);
    EXPECT_EQ(IsXmlError(), c.refused) << c.usage << " " << c.number;
  }
}

TEST_F(ProcessEventTest, FindProcessIteratesByUsageAndWorker) {
  std::vector<EmployerProcess> processes(4);
  processes[0].usage = 210;
  processes[1].usage = 311;
  processes[2].usage = 210;
  processes[2].worker = "000007";
  processes[3].usage = 410;
  size_t next = 0;
  // The search starts at next and moves it past each match. An empty worker matches entries with
  // any worker, so [0] and then [2] are returned, and then null.
  EXPECT_EQ(FindProcess(nullptr, processes, 210, "", next), &processes[0]);
  EXPECT_EQ(FindProcess(nullptr, processes, 210, "", next), &processes[2]);
  EXPECT_EQ(FindProcess(nullptr, processes, 210, "", next), nullptr);
  next = 0;
  // A given worker skips [0], whose worker is empty, and returns [2].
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
