// The table events of an employer read from the registers: the employer's
// fields, who transmits, its own and its workers' processes with the
// court's municipality code, its lotações or itself as lotação 00001.
#include "efiles/table_event_sources.h"

#include <fstream>
#include <iterator>

#include "efiles/table_event_run.h"
#include "registers/employer_register.h"
#include "registers/process_register.h"
#include "registers/responsible_register.h"
#include "registers/sector_register.h"
#include "tests/efiles/xml_test_fixture.h"
#include "tests/registers/record_builder.h"

namespace tv {
namespace {

void WriteRecords(const std::string& file, const std::vector<std::string>& records) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& r : records) out << r;
}

class TableEventSourcesTest : public test::XmlTest {
 protected:
  void SetUp() override {
    XmlTest::SetUp();
    const RegisterDef& e = EmployerRegister();
    WriteRecords(kEmployerFile,
                 {test::BuildRecord(e, {{0, "00001"},
                                        {16, "11.222.333/0001-81"},
                                        {30, "4711302"},
                                        {31, "99"},
                                        {46, "2062"},
                                        {47, "515"},
                                        {49, "0115"},
                                        {57, "0"}}),
                  test::BuildRecord(e, {{0, "00002"}, {16, "123.456.789-09"}, {47, "868"}})});
    WriteRecords("F08R1.DAT",
                 {test::BuildRecord(ResponsibleRegister(), {{0, "00001"}, {33, "1"}})});
    const RegisterDef& p = ProcessRegister();
    WriteRecords("F39.DAT",
                 {test::BuildRecord(p, {{0, "250"},
                                        {1, "00001"},
                                        {2, "00001"},
                                        {5, "311"},
                                        {6, "12345678901234567890"},
                                        {8, "2"},
                                        {11, "São Paulo"},
                                        {12, "SP"}}),
                  test::BuildRecord(p, {{0, "250"}, {1, "00001"}, {2, "00002"}, {4, "000007"}}),
                  test::BuildRecord(p, {{0, "250"}, {1, "00002"}, {2, "00001"}})});
    const RegisterDef& s = SectorRegister();
    WriteRecords("F07R0.DAT",
                 {test::BuildRecord(s, {{0, "00002"}, {14, "1"}, {25, "00001"}, {31, "04"}}),
                  test::BuildRecord(s, {{0, "00003"}, {14, "0"}, {25, "00001"}})});
  }
};

// A data folder of an older version kept the responsible's job title where
// the transmitter is: the first read moves it to the job title field and
// reads the transmitter as not informed.
TEST_F(TableEventSourcesTest, AJobTitleInTheTransmitterFieldMovesOnFirstRead) {
  std::string old = test::BuildRecord(ResponsibleRegister(), {{0, "00001"}, {1, "ESCRITÓRIO"}});
  old.replace(654, 8, "CONTADOR");
  WriteRecords("F08R1.DAT", {old});
  EmployerTables t;
  ASSERT_TRUE(ReadEmployerTables(0, t));
  EXPECT_EQ(t.transmitter.who, "");
  std::ifstream in("F08R1.DAT", std::ios::binary);
  const std::string mended((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(mended.size(), 1000u);
  EXPECT_EQ(mended.substr(432, 10), "CONTADOR  ");
  EXPECT_EQ(mended.substr(654, 40), std::string(40, ' '));
  EXPECT_EQ(mended.substr(0, 432), old.substr(0, 432));
  // A transmitter is left where it is.
  WriteRecords("F08R1.DAT",
               {test::BuildRecord(ResponsibleRegister(), {{0, "00001"}, {23, "SÓCIO"}, {33, "2"}})});
  ASSERT_TRUE(ReadEmployerTables(0, t));
  EXPECT_EQ(t.transmitter.who, "2");
}

TEST_F(TableEventSourcesTest, EmployerWithItsProcessesAndLotations) {
  EmployerTables t;
  ASSERT_TRUE(ReadEmployerTables(0, t));
  EXPECT_EQ(t.employer.code, "00001");
  EXPECT_EQ(t.employer.record.cpfCnpj, "11.222.333/0001-81");
  EXPECT_EQ(t.employer.taxClassification, "99");
  EXPECT_EQ(t.transmitter.who, "1");
  EXPECT_EQ(t.establishment.cnae, "4711302");
  ASSERT_EQ(t.processes.size(), 2u);
  EXPECT_EQ(t.processes[0].usage, 311);
  EXPECT_EQ(t.processes[0].cityCode, "3550308");
  EXPECT_EQ(t.processes[1].worker, "000007");
  ASSERT_EQ(t.lotations.size(), 1u);
  EXPECT_EQ(t.lotations[0].code, "00002");
  EXPECT_EQ(t.lotations[0].type, "04");
  std::vector<std::string> codes;
  for (const TableEventItem& item : TableEventItems(t)) codes.push_back(item.code);
  // A worker's process is no table event; the employer's goes before the
  // events that may name it.
  EXPECT_EQ(codes, (std::vector<std::string>{"S-1000", "S-1070", "S-1005", "S-1020"}));
}

TEST_F(TableEventSourcesTest, EmployerWithoutLotationsIsItsOwn) {
  EmployerTables t;
  ASSERT_TRUE(ReadEmployerTables(1, t));
  ASSERT_EQ(t.lotations.size(), 1u);
  EXPECT_EQ(t.lotations[0].code, "00001");
  EXPECT_EQ(t.lotations[0].type, "24");  // a natural person with FPAS 868
  EXPECT_EQ(t.lotations[0].fpas, "868");
  EXPECT_EQ(t.processes.size(), 1u);
  EXPECT_FALSE(ReadEmployerTables(2, t));
}

}  // namespace
}  // namespace tv
