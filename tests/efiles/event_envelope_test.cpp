// Lots and event envelopes: exact header bytes, Ids, lot splitting, and the
// generated lots and events checked against the published schemas.
#include "efiles/event_envelope.h"

#include <sys/stat.h>
#include <unistd.h>

#include "efiles/event_codes.h"
#include "efiles/periods.h"
#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "tests/efiles/schema_check.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

const char kCnpj[] = "11.222.333/0001-81";

// The lot envelope is checked against its own schema, and each event against the schema named
// after its element.
std::string LotSchema() {
  return test::EsocialSchemaFolder() + "/lote_v1_1_1/EnvioLoteEventos-v1_1_1.xsd";
}
std::string EventSchema(const std::string& element) {
  return test::EsocialSchemaFolder() + "/v_S_01_03_00/" + element + ".xsd";
}

TEST(EventGroup, ByFamilyAndNumber) {
  struct Case {
    const char* code;
    int group;
  } cases[] = {
      {"S-1000", 1}, {"S-1070", 1}, {"S-1200", 3}, {"S-1299", 3}, {"S-2190", 2}, {"S-2501", 2},
      {"S-3000", 2}, {"S-8299", 2}, {"S-2500", 2}, {"S-1100", 0}, {"R-1000", 1}, {"R-2099", 3},
      {"R-4010", 3}, {"R-9000", 2}, {"R-3010", 2}, {"R-5001", 0}, {"X-1000", 0}, {"", 0},
  };
  // Group by prefix and number per the cases. S-1000 to S-1070 and R-1000 give 1. S-1200, S-1299,
  // R-2099 and R-4010 give 3. S-2xxx, S-3000, S-8299, R-3010 and R-9000 give 2. S-1100, R-5001, an
  // unknown prefix and an empty code give 0.
  for (const Case& c : cases) EXPECT_EQ(EventGroup(c.code), c.group) << c.code;
  // X-1000 counts as Reinf even though its group is 0, while an S- code does not.
  EXPECT_TRUE(IsReinfEvent("X-1000"));
  EXPECT_FALSE(IsReinfEvent("S-1000"));
}

class EventEnvelopeTest : public test::XmlTest {
 protected:
  void SetUp() override {
    XmlTest::SetUp();
    // Every test starts its run at 13/12/2026 04:50:07, which appears in every Id as
    // 20261213045007.
    ASSERT_TRUE(StartLots(nullptr, lot_, Folder(), {{13, 12, 2026}, {4, 50, 7, 0}}));
  }

  // An S-1000 inclusion with the members an employer of the general
  // taxation regime has; classTrib as given.
  void WriteEmployerEvent(const std::string& classTrib = "99") {
    const EventKind kind{"S-1000", "evtInfoEmpregador", "infoEmpregador"};
    // BeginEvent opens the lot if needed and the event's envelope, and returns the action that
    // EndEvent needs to close the right group. Passing false marks the event as eSocial, not
    // Reinf.
    int action = BeginEvent(nullptr, lot_, employer_, transmitter_, kind, choices_);
    OpenTag(lot_.file, "idePeriodo");
    WriteValidity(lot_.file, {"01/2025", ""});
    CloseTag(lot_.file, "idePeriodo");
    OpenTag(lot_.file, "infoCadastro");
    WriteDigits(lot_.file, "classTrib", classTrib, 2);
    WriteInt(lot_.file, "indDesFolha", 0, 1);
    WriteInt(lot_.file, "indOptRegEletron", 1, 1);
    CloseTag(lot_.file, "infoCadastro");
    EndEvent(lot_.file, false, kind.element, kind.info, action);
  }

  std::string Lot(int number) {
    return test::ReadFileBytes(Folder() + "/" + std::to_string(number) + ".xml");
  }

  LotState lot_;
  EventEmployer employer_{"00001", {0, kCnpj, "", ""}, {kCnpj, "2062"}, "99"};
  Transmitter transmitter_{"1", {}};
  // Environment 1 here, so the events carry tpAmb 1.
  EventChoices choices_{1, 1, 1, 2026, 11, 1, {}, {}};
};

TEST_F(EventEnvelopeTest, EmployerEventLotIsExactAndValid) {
  WriteEmployerEvent();
  ASSERT_TRUE(CloseLot(nullptr, lot_, false));
  // The Id is traced as ID, then tpInsc 1, then the root 11222333 padded with zeros to 14 digits,
  // then the run moment 20261213045007, then sequence 00001.
  const std::string id = "ID1112223330000002026121304500700001";
  EXPECT_EQ(
      Lot(1),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\">\r\n"
      "<envioLoteEventos grupo=\"1\">\r\n"
      "<ideEmpregador>\r\n<tpInsc>1</tpInsc>\r\n<nrInsc>11222333</nrInsc>\r\n"
      "</ideEmpregador>\r\n"
      "<ideTransmissor>\r\n<tpInsc>1</tpInsc>\r\n<nrInsc>11222333000181</nrInsc>\r\n"
      "</ideTransmissor>\r\n"
      "<eventos>\r\n"
      "<evento Id=\"" +
          id +
          "\">\r\n"
          "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/"
          "v_S_01_03_00\">\r\n"
          "<evtInfoEmpregador Id=\"" +
          id +
          "\">\r\n"
          "<ideEvento>\r\n<tpAmb>1</tpAmb>\r\n<procEmi>1</procEmi>\r\n<verProc>1.00</verProc>\r\n"
          "</ideEvento>\r\n"
          "<ideEmpregador>\r\n<tpInsc>1</tpInsc>\r\n<nrInsc>11222333</nrInsc>\r\n"
          "</ideEmpregador>\r\n"
          "<infoEmpregador>\r\n<inclusao>\r\n<idePeriodo>\r\n<iniValid>2025-01</iniValid>\r\n"
          "</idePeriodo>\r\n"
          "<infoCadastro>\r\n<classTrib>99</classTrib>\r\n<indDesFolha>0</indDesFolha>\r\n"
          "<indOptRegEletron>1</indOptRegEletron>\r\n</infoCadastro>\r\n"
          "</inclusao>\r\n</infoEmpregador>\r\n</evtInfoEmpregador>\r\n</eSocial>\r\n"
          "</evento>\r\n</eventos>\r\n</envioLoteEventos>\r\n</eSocial>\r\n");
  EXPECT_FALSE(IsXmlError());
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(test::SchemaErrors(Lot(1), LotSchema()), std::vector<std::string>());
  auto events = test::LotEventsWithPlaceholderSignature(Lot(1));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(test::SchemaErrors(events[0], EventSchema("evtInfoEmpregador")),
            std::vector<std::string>());
}

TEST_F(EventEnvelopeTest, OwnValidationCatchesWhatTheSchemaWouldRefuse) {
  // A one-digit classTrib in a two-digit field is flagged by the writer's own check. The schema
  // refuses the event as well.
  WriteEmployerEvent("9");
  ASSERT_TRUE(CloseLot(nullptr, lot_, false));
  EXPECT_TRUE(IsXmlError());
  EXPECT_EQ(Output(), "[Schema XML] O campo classTrib possui tamanho inválido. -> ok\n");
  auto events = test::LotEventsWithPlaceholderSignature(Lot(1));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(test::SchemaErrors(events[0], EventSchema("evtInfoEmpregador")).empty());
}

// The 51st event opens 2.xml with the whole lot header again; its Id keeps
// the run's moment and the run's sequence.
TEST_F(EventEnvelopeTest, FiftyFirstEventOpensTheNextLot) {
  // Fifty events fill 1.xml, and the 51st goes to 2.xml. The sequence runs on across lots, 00050
  // then 00051.
  for (int i = 0; i < 51; ++i) WriteEmployerEvent();
  ASSERT_TRUE(CloseLot(nullptr, lot_, false));
  EXPECT_EQ(lot_.lotNumber, 2);
  std::string first = Lot(1), second = Lot(2);
  auto count = [](const std::string& text) {
    size_t n = 0;
    for (size_t at = text.find("<evento "); at != std::string::npos;
         at = text.find("<evento ", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(first), 50u);
  EXPECT_EQ(count(second), 1u);
  EXPECT_NE(first.find("ID11122233300000020261213045007"
                       "00050\">"),
            std::string::npos);
  EXPECT_NE(second.find("<evento Id=\"ID11122233300000020261213045007"
                        "00051\">"),
            std::string::npos);
  // The second lot repeats the whole header, transmitter included.
  EXPECT_NE(second.find("<ideTransmissor>"), std::string::npos);
  EXPECT_EQ(test::SchemaErrors(first, LotSchema()), std::vector<std::string>());
  EXPECT_EQ(test::SchemaErrors(second, LotSchema()), std::vector<std::string>());
  EXPECT_FALSE(IsXmlError());
}

TEST_F(EventEnvelopeTest, PersonEmployerAndFullCnpjIds) {
  // A CPF employer gives tpInsc 2 with its 11 digits padded to 14 (12345678909000). Nature 1040
  // uses the full CNPJ, 11222333000181, instead of the root.
  employer_ = {"00001", {0, "123.456.789-09", "", ""}, {"123.456.789-09", ""}, "21"};
  WriteEmployerEvent("21");
  employer_ = {"00001", {0, kCnpj, "", ""}, {kCnpj, "1040"}, "99"};
  WriteEmployerEvent();
  ASSERT_TRUE(CloseLot(nullptr, lot_, false));
  EXPECT_NE(Lot(1).find("<evento Id=\"ID2123456789090002026121304500700001\">"), std::string::npos);
  EXPECT_NE(Lot(1).find("<evento Id=\"ID1112223330001812026121304500700002\">"), std::string::npos);
  EXPECT_EQ(test::SchemaErrors(Lot(1), LotSchema()), std::vector<std::string>());
}

// A rectification of a periodic event whose original was never accepted:
// an empty nrRecibo, two messages, the run stops.
TEST_F(EventEnvelopeTest, RectificationWithoutReceiptIsRefused) {
  // This is a rectification for month 13 of a non-monthly event. That gives indApuracao 2, perApur
  // as the year alone and lot group 3.
  choices_.eventAction = 2;
  choices_.month = 13;
  choices_.monthly = 0;
  const EventKind kind{"S-1299", "evtFechaEvPer", ""};
  int action = BeginEvent(nullptr, lot_, employer_, transmitter_, kind, choices_);
  EXPECT_EQ(action, 2);
  std::string text = lot_.file.Text();
  EXPECT_NE(text.find("<ideEvento>\r\n<indRetif>2</indRetif>\r\n<nrRecibo></nrRecibo>\r\n"
                      "<indApuracao>2</indApuracao>\r\n<perApur>2026</perApur>\r\n"
                      "<tpAmb>1</tpAmb>\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("<envioLoteEventos grupo=\"3\">"), std::string::npos);
  // Both messages are shown, the missing original and then the empty required nrRecibo, and the
  // error flag stops the run.
  EXPECT_EQ(Output(),
            "[S-1299] O evento original não foi encontrado.\\n\\nEle é preciso para obter o número "
            "do recibo a ser retificado. -> ok\n"
            "[Schema XML] O campo nrRecibo é obrigatório. -> ok\n");
  EXPECT_TRUE(IsXmlError());
}

// The missing transmitter is what the operator is told, not what the
// inscription of a transmitter nobody chose would lack.
TEST_F(EventEnvelopeTest, TransmitterNotInformedIsReported) {
  // An empty transmitter key produces exactly one box, captioned Transmissor.
  transmitter_ = {"", {8, "", "", ""}};
  WriteEmployerEvent();
  EXPECT_TRUE(IsXmlError());
  ASSERT_EQ(Boxes().size(), 1u) << Output();
  EXPECT_EQ(Boxes()[0].caption, "Transmissor");
  EXPECT_EQ(
      Boxes()[0].text.rfind("Informe o transmissor do eSocial no cadastro do responsável.", 0), 0u);
}

TEST_F(EventEnvelopeTest, AResponsibleTransmitterWithoutInscriptionIsReported) {
  // A chosen transmitter with no CNPJ or CPF yields a box listing what the responsible party must
  // have.
  transmitter_ = {"2", {8, "", "", ""}};
  WriteEmployerEvent();
  EXPECT_TRUE(IsXmlError());
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes()[0].text,
            "Responsável deve ter:\n\nCNPJ - pessoa jurídica\nCPF - pessoa física\n");
}

TEST_F(EventEnvelopeTest, LotThatCannotBeWrittenLeavesNoLotFile) {
  std::string folder = Folder() + "/X";
  // The event is written to 1.xml.part inside X, and X is then removed. Closing cannot write the
  // lot, returns false and reports the failure, and X is not recreated.
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  ASSERT_TRUE(StartLots(nullptr, lot_, folder, lot_.run));
  WriteEmployerEvent();
  ASSERT_EQ(unlink((folder + "/1.xml.part").c_str()), 0);
  ASSERT_EQ(rmdir(folder.c_str()), 0);
  EXPECT_FALSE(CloseLot(nullptr, lot_, false));
  EXPECT_EQ(Output(), "[CloseFileXml] Erro ao gravar o arquivo XML. -> ok\n");
  EXPECT_TRUE(IsXmlError());
  EXPECT_NE(access(folder.c_str(), F_OK), 0);
}

// Reinf: its own roots, a lowercase id, ideContri, 100 events per lot.
TEST_F(EventEnvelopeTest, ReinfLotsHoldAHundredEvents) {
  const EventKind kind{"R-1000", "evtInfoContri", "infoContri"};
  // 101 Reinf events put the 101st in 2.xml: 100 events per lot, with the sequence running on to
  // 00101.
  for (int i = 0; i < 101; ++i) {
    int action = BeginEvent(nullptr, lot_, employer_, transmitter_, kind, choices_);
    EndEvent(lot_.file, true, kind.element, kind.info, action);
  }
  ASSERT_TRUE(CloseLot(nullptr, lot_, true));
  const std::string id = "ID1112223330000002026121304500700101";
  // The Reinf lot has no employer or transmitter header. The Id attribute is lowercase and the
  // event uses ideContri.
  EXPECT_EQ(
      Lot(2),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventos/"
      "v1_05_01\">\r\n"
      "<loteEventos>\r\n"
      "<evento id=\"" +
          id +
          "\">\r\n"
          "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/"
          "v2_01_02\">\r\n"
          "<evtInfoContri id=\"" +
          id +
          "\">\r\n"
          "<ideEvento>\r\n<tpAmb>1</tpAmb>\r\n<procEmi>1</procEmi>\r\n<verProc>1.00</verProc>\r\n"
          "</ideEvento>\r\n"
          "<ideContri>\r\n<tpInsc>1</tpInsc>\r\n<nrInsc>11222333</nrInsc>\r\n</ideContri>\r\n"
          "<infoContri>\r\n<inclusao>\r\n</inclusao>\r\n</infoContri>\r\n"
          "</evtInfoContri>\r\n</Reinf>\r\n</evento>\r\n</loteEventos>\r\n</Reinf>\r\n");
  EXPECT_FALSE(IsXmlError());
}

}  // namespace
}  // namespace tv
