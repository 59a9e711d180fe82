// The worker events of an employer read from the registers (its workers
// only, each leave's start and end, the destination company, the
// vacations of the year, a termination with its notice and receipt), written into a lot that passes the schema
// check; a worker the tables refuse stops the run with no lot left.
#include "efiles/worker_event_run.h"

#include <fstream>

#include "efiles/schema_check.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/vacation/vacation_file.h"
#include "registers/employer_register.h"
#include "registers/leave_register.h"
#include "registers/party_register.h"
#include "registers/responsible_register.h"
#include "registers/worker_register.h"
#include "store/data_folder.h"
#include "tests/efiles/xml_test_fixture.h"
#include "tests/registers/record_builder.h"

namespace tv {
namespace {

void WriteRecords(const std::string& file, const std::vector<std::string>& records) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& r : records) out << r;
}

class WorkerEventRunTest : public test::XmlTest {
 protected:
  void SetUp() override {
    XmlTest::SetUp();
    WriteRecords(kEmployerFile, {test::BuildRecord(EmployerRegister(), {{0, "00001"},
                                                                        {16, "11.222.333/0001-81"},
                                                                        {31, "99"},
                                                                        {46, "2062"}})});
    WriteRecords("F08R1.DAT",
                 {test::BuildRecord(ResponsibleRegister(), {{0, "00001"}, {33, "1"}})});
    const RegisterDef& w = WorkerRegister();
    WriteRecords(kWorkerFile,
                 {test::BuildRecord(w, {{0, "00007"},
                                        {1, "MARIA DA SILVA"},
                                        {18, "529.982.247-25"},
                                        {45, "2"},
                                        {66, "00001"},
                                        {68, "01/03/2020"},
                                        {81, "101"},
                                        {95, "000123"},
                                        {98, "01/03/2025"},
                                        {100, "01/03/2025"},
                                        {101, "02"}}),
                  test::BuildRecord(w, {{0, "00008"},
                                        {1, "JOSÉ ESTAGIÁRIO"},
                                        {18, "111.444.777-35"},
                                        {66, "00001"},
                                        {81, "901"}}),
                  test::BuildRecord(w, {{0, "00009"}, {18, "529.982.247-25"}, {66, "00002"}})});
    const RegisterDef& l = LeaveRegister();
    WriteRecords(kLeaveFile,
                 {test::BuildRecord(l, {{0, "100"},
                                        {1, "00007"},
                                        {2, "000001"},
                                        {3, "14"},
                                        {4, "03/02/2025"},
                                        {6, "20/02/2025"},
                                        {11, "00004"},
                                        {12, "1"}}),
                  test::BuildRecord(l, {{0, "100"}, {1, "00008"}, {2, "000001"}, {3, "01"},
                                        {4, "10/03/2025"}, {8, "1"}}),
                  test::BuildRecord(l, {{0, "100"}, {1, "00009"}, {2, "000001"}, {3, "01"},
                                        {4, "10/03/2025"}})});
    WriteRecords("F01R0.DAT", {test::BuildRecord(PartyRegister(), {{0, "00004"},
                                                                   {14, "3"},
                                                                   {16, "11.444.777/0001-61"}})});
    ASSERT_TRUE(MakePeriodFolders());
    StoredVacation vacation;
    vacation.vacation.workerKey = "00007";
    vacation.vacation.number = 42;
    vacation.vacation.acquisitionStart = {1, 2, 2024};
    vacation.vacation.acquisitionEnd = {31, 1, 2025};
    vacation.vacation.start = {20, 7, 2025};
    vacation.vacation.end = {18, 8, 2025};
    vacation.year = 2025;
    ASSERT_TRUE(WriteVacation(nullptr, vacation));
    StoredReceipt termination;
    termination.workerKey = "00007";
    ReceiptEntry notice;
    notice.code = 405;
    notice.reference = "45";
    notice.amount = 2250;
    termination.entries = {notice};
    ASSERT_TRUE(WriteReceipt(nullptr, {1, 3, 2025}, termination));
    choices_.environment = 2;
  }
  EventChoices choices_;
};

TEST_F(WorkerEventRunTest, LeavesAndVacationsOfTheEmployersWorkersIntoAValidLot) {
  WorkerEventSources sources;
  ASSERT_TRUE(ReadWorkerEventSources(0, 2025, sources));
  ASSERT_EQ(sources.workers.size(), 2u);
  EXPECT_EQ(sources.workers[1].category, "901");
  const std::vector<WorkerEventItem> items = WorkerEventItems(sources);
  ASSERT_EQ(items.size(), 5u);  // two starts, one end, one vacation, one termination
  EXPECT_EQ(WorkerEventLine(sources, items[0]),
            "S-2230  00007       MARIA DA SILVA                  Início do afastamento "
            "03/02/2025 (motivo 14)");
  EXPECT_EQ(sources.leaves[0].destinationCnpj, "11.444.777/0001-61");
  EXPECT_EQ(sources.leaves[2].source, LeaveSource::End);
  EXPECT_EQ(sources.leaves[3].source, LeaveSource::Vacation);
  EXPECT_EQ(sources.leaves[3].secondKey, "42");
  ASSERT_EQ(sources.terminations.size(), 1u);
  EXPECT_EQ(sources.terminations[0].noticeEnd, "15/04/2025");  // 45 days after 5 years
  EXPECT_EQ(WorkerEventLine(sources, items[4]),
            "S-2299  00007       MARIA DA SILVA                  Desligamento 01/03/2025 "
            "(motivo 02)");
  const std::string folder = Folder() + "/xml";
  ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
  auto lots = WriteWorkerEvents(nullptr, sources, items, choices_, folder,
                                {{13, 12, 2026}, {9, 0, 0, 0}});
  ASSERT_EQ(lots.size(), 1u) << Output();
  const std::string lot = test::ReadFileBytes(lots[0]);
  EXPECT_TRUE(CheckEsocialLot(lot).empty());
  EXPECT_NE(lot.find("<cnpjCess>11444777000161</cnpjCess>\r\n<infOnus>1</infOnus>"),
            std::string::npos);
  EXPECT_NE(lot.find("<ideVinculo>\r\n<cpfTrab>11144477735</cpfTrab>\r\n<codCateg>901</codCateg>"),
            std::string::npos);
  EXPECT_NE(lot.find("<codLotacao>00001</codLotacao>\r\n<detVerbas>\r\n<codRubr>405</codRubr>\r\n"
                     "<ideTabRubr>0</ideTabRubr>\r\n<qtdRubr>45.00</qtdRubr>\r\n"
                     "<vrRubr>2250.00</vrRubr>"),
            std::string::npos);
  EXPECT_NE(lot.find("<perAquis>\r\n<dtInicio>2024-02-01</dtInicio>\r\n</perAquis>"),
            std::string::npos);
  EXPECT_EQ(Output(), "");
}

TEST_F(WorkerEventRunTest, RefusedWorkerStopsTheRunWithNoLotLeft) {
  WorkerEventSources sources;
  ASSERT_TRUE(ReadWorkerEventSources(0, 2025, sources));
  sources.leaves[1].worker.category = "999";
  const std::string folder = Folder() + "/xml";
  ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
  auto lots = WriteWorkerEvents(nullptr, sources, WorkerEventItems(sources), choices_, folder,
                                {{13, 12, 2026}, {9, 0, 0, 0}});
  EXPECT_TRUE(lots.empty());
  EXPECT_EQ(Output(),
            "[eSocial] O trabalhador 00008 - JOSÉ ESTAGIÁRIO tem a categoria \"999\", fora da "
            "tabela do eSocial. -> ok\n");
  EXPECT_FALSE(std::ifstream(folder + "/1.xml").good());
  EXPECT_FALSE(std::ifstream(folder + "/1.xml.part").good());
}

}  // namespace
}  // namespace tv
