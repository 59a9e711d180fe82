// S-1200 and S-1210 written alone: an intern's thirteenth salary assessed
// for the year, the entries as S-1010 names them, and the counts; every
// event valid.
#include "efiles/payroll_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

class PayrollEventTest : public test::EventLotTest {
 protected:
  // A worker with key 00008, a formatted CPF and category 901, and one receipt used both as the
  // receipt and as the payment. Dates are {day, month, year}, so {18, 12, 2025} is written as
  // 2025-12-18. The receipt's reference month is 13.
  PayrollEventData Intern() {
    PayrollEventData p;
    p.worker = {"00008", "JOSE", "111.444.777-35", "901", ""};
    p.lotation = "00001";
    PayrollReceipt r{"202513-0", {1, 13, 2025}, {18, 12, 2025},
                     false,      500,           {{"013", 12, 500, "1000"}}};
    p.receipts = {r};
    p.payments = {r};
    return p;
  }
  // Zeroed per test. Index 0 counts S-1200 events and index 1 counts S-1210 events, as the
  // assertions below check.
  PeriodCounts counts_{};
};

TEST_F(PayrollEventTest, ThirteenthSalaryOfAnInternForTheYear) {
  // Month 13 with monthly set to 0 makes an annual assessment: indApuracao 2 and perApur of the
  // year alone.
  choices_.year = 2025;
  choices_.month = 13;
  choices_.monthly = 0;
  WriteS1200(nullptr, lot_, employer_, transmitter_, Intern(), choices_, counts_);
  EXPECT_TRUE(Contains("<indApuracao>2</indApuracao>\r\n<perApur>2025</perApur>\r\n"));
  // The CPF punctuation is stripped, and quantity 12 and value 500 are written with two decimals.
  EXPECT_TRUE(Contains(
      "<ideTrabalhador>\r\n<cpfTrab>11144477735</cpfTrab>\r\n</ideTrabalhador>\r\n<dmDev>\r\n"
      "<ideDmDev>202513-0</ideDmDev>\r\n<codCateg>901</codCateg>\r\n<infoPerApur>\r\n"
      "<ideEstabLot>\r\n<tpInsc>1</tpInsc>\r\n<nrInsc>11222333000181</nrInsc>\r\n"
      "<codLotacao>00001</codLotacao>\r\n<remunPerApur>\r\n<itensRemun>\r\n"
      "<codRubr>013</codRubr>\r\n<ideTabRubr>0</ideTabRubr>\r\n<qtdRubr>12.00</qtdRubr>\r\n"
      "<vrRubr>500.00</vrRubr>\r\n</itensRemun>\r\n</remunPerApur>\r\n"));
  ExpectValidEvents("evtRemun");
  EXPECT_EQ(counts_[0], 1);
  EXPECT_EQ(Output(), "");
}

TEST_F(PayrollEventTest, PaymentsOfTheMonthByDate) {
  choices_.year = 2025;
  choices_.month = 12;
  WriteS1210(nullptr, lot_, employer_, transmitter_, Intern(), choices_, counts_);
  // S-1210 takes the payment month and writes no indApuracao. perRef still comes from the
  // receipt's month 13, as the year alone.
  EXPECT_TRUE(Contains("<perApur>2025-12</perApur>\r\n"));
  EXPECT_FALSE(Contains("<indApuracao>"));
  EXPECT_TRUE(
      Contains("<ideBenef>\r\n<cpfBenef>11144477735</cpfBenef>\r\n<infoPgto>\r\n"
               "<dtPgto>2025-12-18</dtPgto>\r\n<tpPgto>1</tpPgto>\r\n"
               "<perRef>2025</perRef>\r\n<ideDmDev>202513-0</ideDmDev>\r\n"
               "<vrLiq>500.00</vrLiq>\r\n</infoPgto>\r\n</ideBenef>\r\n"));
  ExpectValidEvents("evtPgtos");
  EXPECT_EQ(counts_[1], 1);
}

TEST_F(PayrollEventTest, WorkerWithoutCpfIsRefusedAndNotCounted) {
  PayrollEventData p = Intern();
  // With an empty CPF the box names the worker. The count stays at 0, and lot_.sequence stays at
  // 0, so no event number is used.
  p.worker.cpf = "";
  WriteS1200(nullptr, lot_, employer_, transmitter_, p, choices_, counts_);
  EXPECT_EQ(LastBoxText(), "O trabalhador 00008 - JOSE não tem CPF válido.");
  EXPECT_EQ(counts_[0], 0);
  EXPECT_EQ(lot_.sequence, 0);
}

}  // namespace
}  // namespace tv
