// A run of table events: the chosen events go into numbered lots, and a run
// stopped by bad input leaves no lot file behind.
#include "efiles/table_event_run.h"

#include <fstream>

#include "efiles/schema_check.h"
#include "platform/sys/folder.h"
#include "tests/efiles/event_lot_fixture.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

const char kCnpj[] = "11.222.333/0001-81";

class TableEventRunTest : public test::XmlTest {
 protected:
  void SetUp() override {
    XmlTest::SetUp();
    tables_.employer = {"00001", {0, kCnpj, "", ""}, {kCnpj, "2062"}, "99"};
    tables_.transmitter = {"1", {}};
    tables_.employerData.payrollRelief = "0";
    tables_.establishment = {"4711302", "1", "1,0000", "0", "0", ""};
    tables_.lotations = {{"00001", "01", "", {}, "515", "0115", "", ""}};
    for (int i = 1; i <= 60; ++i) {
      std::string code = std::to_string(100 + i);
      tables_.payItems.push_back({code, "Item " + code, "1", "11", "11", "11", "1000"});
    }
    choices_.environment = 9;
    choices_.validity = {"01/2025", ""};
  }
  std::vector<std::string> Run(const std::string& folder) {
    return WriteTableEvents(nullptr, tables_, TableEventItems(tables_), choices_, false, folder,
                            {{13, 12, 2026}, {4, 50, 7, 0}});
  }
  std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const sys::FolderEntry& e : sys::ListFolder(folder)) names.push_back(e.name);
    return names;
  }

  EmployerTables tables_;
  EventChoices choices_;
};

TEST_F(TableEventRunTest, ChosenEventsFillNumberedLots) {
  std::ofstream(Folder() + "/old.xml") << "an earlier run";
  std::vector<std::string> lots = Run(Folder());
  ASSERT_EQ(lots, (std::vector<std::string>{Folder() + "/1.xml", Folder() + "/2.xml"}));
  EXPECT_EQ(FilesIn(Folder()).size(), 2u);  // the earlier file is gone, no .part is left
  for (const std::string& lot : lots)
    for (const SchemaError& e : CheckEsocialLot(test::ReadFileBytes(lot)))
      ADD_FAILURE() << lot << ":" << e.line << ": " << e.message;
  std::string second = test::ReadFileBytes(lots[1]);
  EXPECT_NE(second.find("<tpAmb>9</tpAmb>"), std::string::npos);
  EXPECT_NE(second.find("<evtTabLotacao Id=\"ID1112223330000002026121304500700063\">"),
            std::string::npos);
  EXPECT_FALSE(IsXmlError());
  EXPECT_EQ(Output(), "");
}

TEST_F(TableEventRunTest, ProcessesGoBeforeTheEventsThatNameThem) {
  tables_.payItems.resize(1);
  tables_.processes = {test::Process(120, "1", "12345678901234567", "1"),
                       test::Process(210, "2", "12345678901234567890", "1")};
  tables_.processes.push_back(tables_.processes[0]);
  tables_.processes.back().worker = "000007";  // a worker's process is no table event
  std::string order;
  for (const TableEventItem& item : TableEventItems(tables_))
    order += item.code + ":" + std::to_string(item.index) + " ";
  EXPECT_EQ(order, "S-1000:0 S-1070:0 S-1070:1 S-1005:0 S-1010:0 S-1020:0 ");
}

// Each bad input: its message, the flag, the run stopped, and no lot file,
// also when it comes after a first lot was already full.
TEST_F(TableEventRunTest, BadInputStopsTheRunWithoutLotFiles) {
  struct Case {
    const char* name;
    void (*spoil)(EmployerTables&);
    const char* message;
  } cases[] = {
      {"employer without inscription",
       [](EmployerTables& t) { t.employer.party.cpfCnpj = t.employer.record.cpfCnpj = ""; },
       "[GetInsc] Empregador deve ter:\\n\\nCNPJ - pessoa jurídica\\nCPF - pessoa física\\n -> ok"},
      {"pay item without nature", [](EmployerTables& t) { t.payItems[55].nature = ""; },
       "[Schema XML] O campo natRubr é obrigatório. -> ok"},
      {"value too long", [](EmployerTables& t) { t.payItems[55].fgts = "111"; },
       "[Schema XML] O campo codIncFGTS possui tamanho inválido. -> ok"},
  };
  for (const Case& c : cases) {
    EmployerTables saved = tables_;
    c.spoil(tables_);
    out_.str("");
    EXPECT_TRUE(Run(Folder()).empty()) << c.name;
    EXPECT_EQ(Output().substr(0, Output().find('\n')), c.message) << c.name;
    EXPECT_TRUE(IsXmlError()) << c.name;
    EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>()) << c.name;
    tables_ = saved;
  }
  std::ofstream(Folder() + "/not_a_folder") << "";
  out_.str("");
  EXPECT_TRUE(Run(Folder() + "/not_a_folder").empty());
  EXPECT_EQ(Output(), "[OpenFileXml1] Erro ao abrir o arquivo XML. -> ok\n");
  EXPECT_TRUE(IsXmlError());
  // Without an XML folder nothing is written and nothing is removed.
  EXPECT_TRUE(Run("").empty());
  EXPECT_TRUE(IsXmlError());
  EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>{"not_a_folder"});
}

// The employer's inscription is read by the lot header, the transmitter, the
// event Id, ideEmpregador and infoCadastro: a bad CNPJ is still one message.
TEST_F(TableEventRunTest, AnInvalidCnpjIsOneMessage) {
  tables_.employer.party.cpfCnpj = tables_.employer.record.cpfCnpj = "11.222.333/0001-82";
  EXPECT_TRUE(Run(Folder()).empty());
  EXPECT_EQ(Output(),
            "[GetInsc] Empregador deve ter:\\n\\nCNPJ - pessoa jurídica\\nCPF - pessoa "
            "física\\n -> ok\n");
  EXPECT_TRUE(IsXmlError());
}

}  // namespace
}  // namespace tv
