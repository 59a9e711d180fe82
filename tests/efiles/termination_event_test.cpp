// S-2299: a dismissal without cause with an indemnified notice and the
// termination receipt's amounts, a resignation without amounts, and a cause
// outside Tabela 19 refused before the event; every event valid.
#include "efiles/termination_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

// Fixture that writes S-2299 events into the shared lot_.
class TerminationEventTest : public test::EventLotTest {
 protected:
  // The dismissal has cause 02, notice dates and three entries. The resignation below is made from
  // a copy of it.
  static TerminationEventData Dismissal() {
    TerminationEventData t;
    t.worker = {"00007", "MARIA DA SILVA", "529.982.247-25", "101", "000123"};
    t.cause = "02";
    t.leavingDate = "01/03/2025";
    t.noticeDate = "01/03/2025";
    t.noticeEnd = "15/04/2025";
    t.lotation = "00001";
    t.receiptId = "202503-0";
    // The entries show how amounts are printed. Quantity 1 and value 100.5 become 1.00 and 100.50.
    // The 901 entry has quantity 0, and the check below shows no qtdRubr for it.
    t.entries = {{"001", 1, 100.5, "1000"}, {"405", 45, 2250, "1000"}, {"901", 0, 82.5, "1000"}};
    return t;
  }
  void Write(const TerminationEventData& t) {
    WriteS2299(nullptr, lot_, employer_, transmitter_, t, choices_);
  }
};

TEST_F(TerminationEventTest, DismissalWithIndemnifiedNoticeAndItsAmounts) {
  Write(Dismissal());
  // Dates in dd/mm/yyyy come out as yyyy-mm-dd, CPF and CNPJ lose their punctuation, and a set
  // notice end gives indPagtoAPI S followed by dtProjFimAPI.
  EXPECT_TRUE(Contains(
      "<ideVinculo>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<matricula>000123</matricula>\r\n"
      "</ideVinculo>\r\n<infoDeslig>\r\n<mtvDeslig>02</mtvDeslig>\r\n"
      "<dtDeslig>2025-03-01</dtDeslig>\r\n<dtAvPrv>2025-03-01</dtAvPrv>\r\n"
      "<indPagtoAPI>S</indPagtoAPI>\r\n<dtProjFimAPI>2025-04-15</dtProjFimAPI>\r\n"
      "<verbasResc>\r\n<dmDev>\r\n<ideDmDev>202503-0</ideDmDev>\r\n<infoPerApur>\r\n"
      "<ideEstabLot>\r\n<tpInsc>1</tpInsc>\r\n<nrInsc>11222333000181</nrInsc>\r\n"
      "<codLotacao>00001</codLotacao>\r\n<detVerbas>\r\n<codRubr>001</codRubr>\r\n"
      "<ideTabRubr>0</ideTabRubr>\r\n<qtdRubr>1.00</qtdRubr>\r\n<vrRubr>100.50</vrRubr>\r\n"
      "</detVerbas>\r\n"));
  EXPECT_TRUE(
      Contains("<codRubr>901</codRubr>\r\n<ideTabRubr>0</ideTabRubr>\r\n"
               "<vrRubr>82.50</vrRubr>\r\n"));
  EXPECT_TRUE(Contains("<indGuia>") == false);
  TerminationEventData resignation = Dismissal();
  resignation.cause = "07";
  resignation.noticeDate = "";
  resignation.noticeEnd = "";
  resignation.entries.clear();
  Write(resignation);
  // Without notice dates, indPagtoAPI is N and infoDeslig closes right after it.
  EXPECT_TRUE(
      Contains("<mtvDeslig>07</mtvDeslig>\r\n<dtDeslig>2025-03-01</dtDeslig>\r\n"
               "<indPagtoAPI>N</indPagtoAPI>\r\n</infoDeslig>\r\n"));
  // Both events of the lot, the dismissal and the resignation, must pass the evtDeslig schema.
  ExpectValidEvents("evtDeslig");
  EXPECT_EQ(Output(), "");
}

TEST_F(TerminationEventTest, CauseOutsideTabela19IsRefusedBeforeTheEvent) {
  TerminationEventData t = Dismissal();
  t.cause = "99";
  Write(t);
  EXPECT_EQ(Output(),
            "[eSocial] O trabalhador 00007 - MARIA DA SILVA tem a causa do desligamento \"99\", "
            "fora da tabela do eSocial. -> ok\n");
  EXPECT_TRUE(IsXmlError());
  // The sequence is still 0, so the refused cause left no event in the lot.
  EXPECT_EQ(lot_.sequence, 0);
}

}  // namespace
}  // namespace tv
