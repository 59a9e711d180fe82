// "Validar" on lot files of any size: read as it goes, lines counted past
// 65,535, messages in Portuguese without the paths of the machine, a
// folder refused and a check the operator can stop.
#include <gtest/gtest.h>

#include <fstream>

#include "efiles/esocial_dialogs.h"
#include "efiles/pay_item_event.h"
#include "efiles/schema_check.h"
#include "resources/resources.h"
#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

class LotCheckTest : public test::EventLotTest {
 protected:
  // A lot of one S-1010 event, as the program writes it.
  std::string OneEventLot() {
    WriteS1010(nullptr, lot_, employer_, transmitter_,
               {"001", "Salário", "1", "11", "11", "11", "1000"}, {}, choices_);
    EXPECT_TRUE(CloseLot(nullptr, lot_, false));
    return test::ReadFileBytes(Folder() + "/1.xml");
  }
  static int LineOf(const std::string& text, size_t at) {
    int line = 1;
    for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
    return line;
  }
  static std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
    return name;
  }
};

TEST_F(LotCheckTest, ErrorsPastLine65535KeepTheirLine) {
  std::string lot = OneEventLot();
  lot.insert(lot.find("<eventos>") + 9, std::string(70000, '\n'));
  const size_t at = lot.find("<natRubr>1000</natRubr>");
  lot.replace(at, 23, "<natRubr>100</natRubr>");
  const LotCheck check = CheckEsocialLotFile(Write("grande.xml", lot), nullptr);
  ASSERT_EQ(check.errorCount, 1u);
  EXPECT_EQ(check.errors[0].line, LineOf(lot, at));
  EXPECT_GT(check.errors[0].line, 70000);
  EXPECT_EQ(check.errors[0].message,
            "Elemento 'natRubr': o valor '100' não atende à regra 'pattern' do schema.");

  // An error of the lot itself, past the same lines.
  lot.replace(at, 22, "<natRubr>1000</natRubr>");
  const size_t extra = lot.find("</eventos>");
  lot.insert(extra, "<extra/>");
  const LotCheck envelope = CheckEsocialLotFile(Write("envelope.xml", lot), nullptr);
  ASSERT_EQ(envelope.errorCount, 1u);
  EXPECT_EQ(envelope.errors[0].line, LineOf(lot, extra));
}

// An event whose element has no schema, and a text that is not XML: told in
// Portuguese, without the folder of the installed schemas.
TEST_F(LotCheckTest, MessagesAreInPortugueseWithoutPaths) {
  const std::string whole = OneEventLot();
  std::string lot = whole;
  for (size_t at; (at = lot.find("evtTabRubrica")) != std::string::npos;)
    lot.replace(at, 13, "evtNada");
  LotCheck check = CheckEsocialLotFile(Write("nada.xml", lot), nullptr);
  ASSERT_FALSE(check.errors.empty());
  for (const SchemaError& e : check.errors) {
    EXPECT_EQ(e.message.find(EsocialSchemaFolder()), std::string::npos) << e.message;
    EXPECT_EQ(e.message.find("Element "), std::string::npos) << e.message;
  }
  EXPECT_EQ(check.errors.back().message, "Schema não encontrado: v_S_01_03_00/evtNada.xsd");

  lot = whole;
  lot.erase(lot.find("</eventos>"));
  check = CheckEsocialLotFile(Write("cortado.xml", lot), nullptr);
  ASSERT_EQ(check.errors.size(), 1u);
  EXPECT_EQ(check.errors[0].message.find("Erro de XML"), std::string::npos)
      << check.errors[0].message;
}

// Thousands of events under one Id are read one by one (a check of the Ids
// against each other grew with their square), and the check stops between
// two events when asked to.
TEST_F(LotCheckTest, RepeatedIdsAreCountedAndTheCheckCanBeStopped) {
  const std::string one = OneEventLot();
  const size_t from = one.find("<evento "), to = one.find("</evento>") + 9;
  std::string events;
  for (int i = 0; i < 3000; ++i) events += one.substr(from, to - from) + "\r\n";
  const std::string lot = one.substr(0, from) + events + one.substr(to);
  const std::string path = Write("repetido.xml", lot);
  const LotCheck check = CheckEsocialLotFile(path, nullptr);
  EXPECT_EQ(check.errorCount, 0u);
  EXPECT_FALSE(check.interrupted);

  int asked = 0;
  const LotCheck stopped = CheckEsocialLotFile(path, [&] { return ++asked < 10; });
  EXPECT_TRUE(stopped.interrupted);
  EXPECT_EQ(asked, 10);
}

TEST_F(LotCheckTest, ValidarRefusesWhatIsNotAnXmlFile) {
  Write("vazio.xml", "");
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {Folder(), "O caminho escolhido é uma pasta. Escolha um arquivo XML."},
      {"/dev/zero", "O caminho escolhido não é um arquivo comum. Escolha um arquivo XML."},
      {"vazio.xml", "O arquivo XML está vazio."},
      {"falta.xml", "Erro ao abrir o arquivo XML."},
  };
  resources::RegisterDialogs();
  Session session;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Script("pick \"" + c.path + "\"\nclick 302\nclick 2\n");
    RunEsocialDialog(nullptr, session);
    EXPECT_EQ(LastBoxText(), c.message);
  }
  Script("pick " + Write("certo.xml", OneEventLot()) + "\nclick 302\nclick 2\n");
  RunEsocialDialog(nullptr, session);
  EXPECT_EQ(LastBoxText(), "O arquivo está de acordo com os schemas do eSocial.");
}

}  // namespace
}  // namespace tv
