// The worker identification of every kind and category class, and S-2230:
// leave start and end events with their second keys, vacations with their
// acquisition period, the groups of each reason, the rectification, and
// the codes refused before anything is written; every event valid.
#include "efiles/leave_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

// A punctuated CPF; the events write it as the digits 52998224725.
constexpr char kCpf[] = "529.982.247-25";
constexpr char kOtherCnpj[] = "11.444.777/0001-61";

// Fixture built on the event-lot fixture; each test writes into lot_ with the employer_,
// transmitter_, choices_ and processes_ it holds.
class LeaveEventTest : public test::EventLotTest {
 protected:
  // Returns a fresh leave with start and end dates and every flag at "0". Its six-character second
  // key gets an A on start events and a B on end events.
  static LeaveEventData Leave(const std::string& reason, LeaveSource source = LeaveSource::Start) {
    LeaveEventData l;
    l.source = source;
    l.worker = {"00007", "MARIA DA SILVA", kCpf, "101", "000123"};
    l.secondKey = "000001";
    l.reason = reason;
    l.start = "03/02/2025";
    l.end = "20/02/2025";
    l.sameReason = "0";
    l.traffic = "0";
    l.rectification = "0";
    return l;
  }
  // A vacation has an empty reason, yet it is written with codMotAfast 15, and both the start and
  // end groups appear in a single event. Its key "42" is kept without a letter, and its year
  // reaches lot_.year.
  static LeaveEventData Vacation(const std::string& start, const std::string& periodStart,
                                 const std::string& periodEnd) {
    LeaveEventData v = Leave("", LeaveSource::Vacation);
    v.secondKey = "42";
    v.year = 2021;
    v.start = start;
    v.end = "18/08/2021";
    v.acquisitionStart = periodStart;
    v.acquisitionEnd = periodEnd;
    return v;
  }
  // processes_ is passed on every write; it stays empty unless a test fills it.
  void Write(const LeaveEventData& l) {
    WriteS2230(nullptr, lot_, employer_, transmitter_, l, processes_, choices_);
  }
  // The infoAfastamento group of the last event written.
  std::string Info() const {
    const std::string& text = lot_.file.Text();
    // rfind looks at the last event written to the lot. The offset 19 skips "<infoAfastamento>"
    // together with its CRLF, and the length stops right before the closing tag. The result is
    // empty when no such group exists, for example after a refusal.
    size_t from = text.rfind("<infoAfastamento>");
    size_t to = text.rfind("</infoAfastamento>");
    return from == std::string::npos ? "" : text.substr(from + 19, to - from - 19);
  }
  // The employer's registered processes, which the rectification test searches for the worker's
  // process.
  std::vector<EmployerProcess> processes_;
};

TEST_F(LeaveEventTest, WorkerIdentifiedByKindAndCategoryClass) {
  // kIdByCategory writes matricula when the category is 101 or a registration is present, and
  // codCateg otherwise; 701 goes the codCateg way too. kIdLink always writes matricula, even an
  // empty one. kIdWithoutLink uses ideTrabSemVinculo with codCateg, and kIdWorker writes only the
  // CPF.
  struct Case {
    int kind;
    const char* category;
    const char* registration;
    const char* lines;
  } cases[] = {
      {kIdByCategory, "101", "000123",
       "<ideVinculo>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<matricula>000123</matricula>\r\n"
       "</ideVinculo>\r\n"},
      {kIdByCategory, "721", "",
       "<ideVinculo>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<codCateg>721</codCateg>\r\n"
       "</ideVinculo>\r\n"},
      {kIdByCategory, "721", "D-1",
       "<ideVinculo>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<matricula>D-1</matricula>\r\n"
       "</ideVinculo>\r\n"},
      {kIdByCategory, "701", "",  // class 2 counts as without link
       "<ideVinculo>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<codCateg>701</codCateg>\r\n"
       "</ideVinculo>\r\n"},
      {kIdLink, "721", "",
       "<ideVinculo>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<matricula></matricula>\r\n"},
      {kIdWithoutLink, "901", "",
       "<ideTrabSemVinculo>\r\n<cpfTrab>52998224725</cpfTrab>\r\n<codCateg>901</codCateg>\r\n"
       "</ideTrabSemVinculo>\r\n"},
      {kIdWorker, "101", "000123",
       "<ideTrabalhador>\r\n<cpfTrab>52998224725</cpfTrab>\r\n</ideTrabalhador>\r\n"},
  };
  for (const Case& c : cases) {
    XmlFile file;
    WriteWorkerId(file, {"00007", "MARIA", kCpf, c.category, c.registration}, c.kind);
    // Only a prefix as long as the expected text is compared, so whatever the writer adds after it
    // is not checked.
    EXPECT_EQ(file.Text().substr(0, std::string(c.lines).size()), c.lines)
        << c.kind << " " << c.category;
  }
}

TEST_F(LeaveEventTest, LeaveGivesStartAndEndEventsWithTheirSecondKeys) {
  Write(Leave("03"));
  // The start event's key gets an A, the lot item is the worker's key, and the register kind is
  // 16.
  EXPECT_EQ(lot_.eventSecondKey, "000001A");
  EXPECT_EQ(lot_.itemCode, "00007");
  EXPECT_EQ(lot_.registerKind, "16");
  // sameReason "0" is written as infoMesmoMtv N.
  EXPECT_EQ(Info(),
            "<iniAfastamento>\r\n<dtIniAfast>2025-02-03</dtIniAfast>\r\n"
            "<codMotAfast>03</codMotAfast>\r\n<infoMesmoMtv>N</infoMesmoMtv>\r\n"
            "</iniAfastamento>\r\n");
  Write(Leave("03", LeaveSource::End));
  // The end event of the same leave gets a B and carries only the end date.
  EXPECT_EQ(lot_.eventSecondKey, "000001B");
  EXPECT_EQ(Info(),
            "<fimAfastamento>\r\n<dtTermAfast>2025-02-20</dtTermAfast>\r\n"
            "</fimAfastamento>\r\n");
  LeaveEventData longKey = Leave("03", LeaveSource::End);
  longKey.secondKey = "0000000001";
  // A ten-character second key comes back unchanged, with no letter appended.
  EXPECT_EQ(LeaveEventSecondKey(longKey), "0000000001");
  ExpectValidEvents("evtAfastTemp");
  EXPECT_EQ(Output(), "");
}

TEST_F(LeaveEventTest, AccidentsTellTheSameReasonAndTheTrafficType) {
  const struct {
    const char* reason;
    const char* same;
    const char* traffic;
    const char* lines;
  } cases[] = {
      {"03", "1", "5", "<infoMesmoMtv>S</infoMesmoMtv>\r\n<tpAcidTransito>3</tpAcidTransito>\r\n"},
      {"01", "0", "2", "<infoMesmoMtv>N</infoMesmoMtv>\r\n<tpAcidTransito>2</tpAcidTransito>\r\n"},
      {"01", "0", "0", "<infoMesmoMtv>N</infoMesmoMtv>\r\n</iniAfastamento>"},
  };
  for (const auto& c : cases) {
    LeaveEventData l = Leave(c.reason);
    l.sameReason = c.same;
    l.traffic = c.traffic;
    Write(l);
    // On a failure, the whole group is printed.
    EXPECT_NE(Info().find(c.lines), std::string::npos) << Info();
  }
  ExpectValidEvents("evtAfastTemp");
}

TEST_F(LeaveEventTest, VacationWritesBothGroupsAndTheAcquisitionPeriodFrom19July2021) {
  Write(Vacation("20/07/2021", "01/02/2020", "31/01/2021"));
  // Starting on 20/07/2021, the vacation carries perAquis with its start date. An acquisition end
  // of 31/01/2021, the day before the start's anniversary, writes no dtFim.
  EXPECT_EQ(Info(),
            "<iniAfastamento>\r\n<dtIniAfast>2021-07-20</dtIniAfast>\r\n"
            "<codMotAfast>15</codMotAfast>\r\n<perAquis>\r\n<dtInicio>2020-02-01</dtInicio>\r\n"
            "</perAquis>\r\n</iniAfastamento>\r\n<fimAfastamento>\r\n"
            "<dtTermAfast>2021-08-18</dtTermAfast>\r\n</fimAfastamento>\r\n");
  EXPECT_EQ(lot_.eventSecondKey, "42");
  EXPECT_EQ(lot_.year, 2021);
  // An acquisition end of 15/02/2021 does write dtFim.
  Write(Vacation("20/07/2021", "01/02/2020", "15/02/2021"));
  EXPECT_NE(Info().find("<dtInicio>2020-02-01</dtInicio>\r\n<dtFim>2021-02-15</dtFim>\r\n"),
            std::string::npos);
  // Starting on 18/07/2021, the vacation writes no perAquis group.
  Write(Vacation("18/07/2021", "01/02/2020", "31/01/2021"));
  EXPECT_EQ(Info().find("perAquis"), std::string::npos);
  // From 29/02/2020, an end on 28/02/2021 is also treated as the full period, so no dtFim is
  // written.
  Write(Vacation("20/07/2021", "29/02/2020", "28/02/2021"));  // a leap day start
  EXPECT_EQ(Info().find("dtFim"), std::string::npos);
  ExpectValidEvents("evtAfastTemp");
}

TEST_F(LeaveEventTest, CessionMandatesAndUnpaidLeaveHaveTheirGroups) {
  LeaveEventData l = Leave("14");
  // destinationCnpj and onus feed infoCessao for reason 14, infoMandSind for 24 and infoMandElet
  // for 22, each under its own tag names.
  l.destinationCnpj = kOtherCnpj;
  l.onus = "2";
  Write(l);
  EXPECT_NE(Info().find("<infoCessao>\r\n<cnpjCess>11444777000161</cnpjCess>\r\n"
                        "<infOnus>2</infOnus>\r\n</infoCessao>\r\n"),
            std::string::npos);
  l.reason = "24";
  Write(l);
  EXPECT_NE(Info().find("<infoMandSind>\r\n<cnpjSind>11444777000161</cnpjSind>\r\n"
                        "<infOnusRemun>2</infOnusRemun>\r\n</infoMandSind>\r\n"),
            std::string::npos);
  l.reason = "22";
  Write(l);  // a private company tells no elective mandate
  EXPECT_EQ(Info().find("infoMandElet"), std::string::npos);
  // This legal-nature change stays on employer_ for the rest of the test. With it, reason 22
  // writes infoMandElet, and category 301 with onus "1" adds indRemunCargo S.
  employer_.record.legalNature = "1031";
  l.worker.category = "301";
  l.onus = "1";
  Write(l);
  EXPECT_NE(Info().find("<infoMandElet>\r\n<cnpjMandElet>11444777000161</cnpjMandElet>\r\n"
                        "<indRemunCargo>S</indRemunCargo>\r\n</infoMandElet>\r\n"),
            std::string::npos);
  l.worker.category = "101";
  // With category 101, the group closes right after cnpjMandElet, without indRemunCargo.
  Write(l);
  EXPECT_NE(Info().find("</cnpjMandElet>\r\n</infoMandElet>"), std::string::npos);
  l = Leave("21");
  Write(l);
  // For reason 21 without a note, a fixed observacao is written; a note replaces it.
  EXPECT_NE(Info().find("<observacao>LICENCA NAO REMUNERADA</observacao>"), std::string::npos);
  l.note = "Viagem de estudos";
  Write(l);
  EXPECT_NE(Info().find("<observacao>Viagem de estudos</observacao>"), std::string::npos);
  ExpectValidEvents("evtAfastTemp");
  EXPECT_EQ(Output(), "");
}

TEST_F(LeaveEventTest, RectificationTellsItsOriginAndTheWorkersProcess) {
  // eventAction 2 makes the write ask previousReceipt for the receipt of the event being replaced.
  choices_.eventAction = 2;
  EventRunHooks receipts;
  receipts.previousReceipt = [](const std::string&, const LotState&) {
    return std::string("1.1.0000000000000000001");
  };
  // Two processes of type 440; only the second belongs to worker 00007, and rectification "2"
  // writes that one's type and number.
  processes_ = {test::Process(440, "1", "99999999999999999"),
                test::Process(440, "2", "12345678901234567890")};
  processes_[1].worker = "00007";
  LeaveEventData l = Leave("01");
  l.rectification = "2";
  WriteS2230(nullptr, lot_, employer_, transmitter_, l, processes_, choices_, receipts);
  EXPECT_NE(Info().find("</iniAfastamento>\r\n<infoRetif>\r\n<origRetif>2</origRetif>\r\n"
                        "<tpProc>2</tpProc>\r\n<nrProc>12345678901234567890</nrProc>\r\n"
                        "</infoRetif>\r\n"),
            std::string::npos)
      << Info();
  // Rectification "1" writes only origRetif.
  l.rectification = "1";
  WriteS2230(nullptr, lot_, employer_, transmitter_, l, processes_, choices_, receipts);
  EXPECT_NE(Info().find("<infoRetif>\r\n<origRetif>1</origRetif>\r\n</infoRetif>"),
            std::string::npos);
  // Rectification "0" writes no infoRetif at all.
  l.rectification = "0";
  WriteS2230(nullptr, lot_, employer_, transmitter_, l, processes_, choices_, receipts);
  EXPECT_EQ(Info().find("infoRetif"), std::string::npos);
  ExpectValidEvents("evtAfastTemp");
  EXPECT_EQ(Output(), "");
  // A decision without the worker's process is refused.
  l.rectification = "3";
  l.worker.key = "00008";
  processes_.pop_back();
  // lot_ is started again before the refused write, after the valid events have already been
  // checked.
  StartLots(nullptr, lot_, Folder(), lot_.run);
  // With the worker's process removed, rectification "3" finds no process for worker 00008. It
  // prints the process message and the schema message for the missing nrProc, and sets the error
  // flag.
  WriteS2230(nullptr, lot_, employer_, transmitter_, l, processes_, choices_, receipts);
  EXPECT_NE(Output().find("[Processo] É preciso cadastrar o processo no menu:"), std::string::npos);
  EXPECT_NE(Output().find("[Schema XML] O campo nrProc é obrigatório."), std::string::npos);
  EXPECT_TRUE(IsXmlError());
}

TEST_F(LeaveEventTest, CodesOutsideTheTablesAreRefusedBeforeTheEvent) {
  const struct {
    const char* cpf;
    const char* category;
    const char* reason;
    const char* message;
  } cases[] = {
      {"", "101", "01", "O trabalhador 00007 - MARIA DA SILVA não tem CPF válido."},
      {kCpf, "999", "01",
       "O trabalhador 00007 - MARIA DA SILVA tem a categoria \"999\", fora da tabela do eSocial."},
      {kCpf, "101", "02",
       "O trabalhador 00007 - MARIA DA SILVA tem o motivo de afastamento \"02\", fora da tabela "
       "do eSocial."},
      {kCpf, "", "01",
       "O trabalhador 00007 - MARIA DA SILVA tem a categoria \"\", fora da tabela do eSocial."},
  };
  for (const auto& c : cases) {
    // Clears the flag left by the previous case, so each case shows its own refusal.
    SetXmlError(false);
    LeaveEventData l = Leave(c.reason);
    l.worker.cpf = c.cpf;
    l.worker.category = c.category;
    Write(l);
    EXPECT_EQ(LastBoxText(), c.message);
    EXPECT_TRUE(IsXmlError());
    EXPECT_EQ(lot_.sequence, 0);
  }
}

// An empty start date passes the checks above; it is refused by the XML writer with its
// required-field message instead.
TEST_F(LeaveEventTest, LeaveWithoutStartDateIsRefusedByTheWriter) {
  LeaveEventData l = Leave("01");
  l.start = "";
  Write(l);
  EXPECT_EQ(LastBoxText(), "O campo dtIniAfast é obrigatório.");
  EXPECT_TRUE(IsXmlError());
}

}  // namespace
}  // namespace tv
