// The worker events of an employer read from the registers (its workers
// only, each leave's start and end, the destination company, the
// vacations of the year, a termination with its notice and receipt), written into a lot that passes
// the schema check; a worker the tables refuse stops the run with no lot left.
#include "efiles/worker_event_run.h"

#include <fstream>

#include "efiles/payroll_event_run.h"
#include "efiles/schema_check.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/vacation/vacation_file.h"
#include "registers/dependant_register.h"
#include "registers/employer_register.h"
#include "registers/health_register.h"
#include "registers/leave_register.h"
#include "registers/party_register.h"
#include "registers/responsible_register.h"
#include "registers/worker_link_register.h"
#include "registers/worker_register.h"
#include "store/data_folder.h"
#include "tests/efiles/xml_test_fixture.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/registers/record_builder.h"

namespace tv {
namespace {

// The stream opens in truncating binary mode, so each call replaces the file, and the records are
// concatenated with no separator.
void WriteRecords(const std::string& file, const std::vector<std::string>& records) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& r : records) out << r;
}

// SetUp builds one register world for every test: employer 00001, three workers (00009 belongs to
// employer 00002), three leaves, a party, pay items, one vacation and three receipts.
class WorkerEventRunTest : public test::XmlTest {
 protected:
  void SetUp() override {
    XmlTest::SetUp();
    WriteRecords(
        kEmployerFile,
        {test::BuildRecord(EmployerRegister(),
                           {{0, "00001"}, {16, "11.222.333/0001-81"}, {31, "99"}, {46, "2062"}})});
    // The responsible register file is keyed to employer 00001, the same code the employer record
    // uses.
    WriteRecords("F08R1.DAT",
                 {test::BuildRecord(ResponsibleRegister(), {{0, "00001"}, {33, "1"}})});
    const RegisterDef& w = WorkerRegister();
    // Worker 00007 has admission 01/03/2020 and a termination dated 01/03/2025 with reason "02",
    // shown by its S-2299 line. Worker 00008 has category 901 and an end dated 30/04/2025. Worker
    // 00009 points at employer 00002, so a run for employer 0 reads only two workers.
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
                                        {81, "901"},
                                        {100, "30/04/2025"},
                                        {101, "02"}}),
                  test::BuildRecord(w, {{0, "00009"}, {18, "529.982.247-25"}, {66, "00002"}})});
    // The leave of 00007 has reason 14, starts 03/02/2025 and ends 20/02/2025, so it yields both a
    // start and an end. Its field 11 points at party 00004 for the destination company. The leave
    // of 00008 has no end date, and the leave of 00009 is dropped along with its worker.
    const RegisterDef& l = LeaveRegister();
    WriteRecords(
        kLeaveFile,
        {test::BuildRecord(l, {{0, "100"},
                               {1, "00007"},
                               {2, "000001"},
                               {3, "14"},
                               {4, "03/02/2025"},
                               {6, "20/02/2025"},
                               {11, "00004"},
                               {12, "1"}}),
         test::BuildRecord(
             l, {{0, "100"}, {1, "00008"}, {2, "000001"}, {3, "01"}, {4, "10/03/2025"}, {8, "1"}}),
         test::BuildRecord(
             l, {{0, "100"}, {1, "00009"}, {2, "000001"}, {3, "01"}, {4, "10/03/2025"}})});
    // This party record gives destinationCnpj "11.444.777/0001-61", which the lot writes as the
    // digits 11444777000161.
    WriteRecords("F01R0.DAT",
                 {test::BuildRecord(PartyRegister(),
                                    {{0, "00004"}, {14, "3"}, {16, "11.444.777/0001-61"}})});
    // Item 405 must exist in the pay item register, because the termination receipt below carries
    // it as the notice.
    test::WriteRegister(kPayItemFile,
                        {{"001", "Salário"}, {"405", "Aviso prévio"}, {"903", "INSS", "2"}});
    // The period folders must be made before WriteVacation and WriteReceipt store anything; the
    // test stops if that fails.
    ASSERT_TRUE(MakePeriodFolders());
    // This vacation of 00007 for year 2025 becomes leaves[3], with its number 42 as secondKey. Its
    // acquisitionStart of 1/2/2024 appears in the lot as dtInicio 2024-02-01.
    StoredVacation vacation;
    vacation.vacation.workerKey = "00007";
    vacation.vacation.number = 42;
    vacation.vacation.acquisitionStart = {1, 2, 2024};
    vacation.vacation.acquisitionEnd = {31, 1, 2025};
    vacation.vacation.start = {20, 7, 2025};
    vacation.vacation.end = {18, 8, 2025};
    vacation.year = 2025;
    ASSERT_TRUE(WriteVacation(nullptr, vacation));
    // The termination receipt of 00007 for period 03/2025 carries item 405 with reference "45" and
    // amount 2250. The lot renders these as qtdRubr 45.00 and vrRubr 2250.00, and as a vrLiq of
    // 2250.00 in the payroll run.
    StoredReceipt termination;
    termination.workerKey = "00007";
    ReceiptEntry notice;
    notice.code = 405;
    notice.reference = "45";
    notice.amount = 2250;
    termination.entries = {notice};
    termination.paymentDate = {10, 3, 2025};
    ASSERT_TRUE(WriteReceipt(nullptr, {1, 3, 2025}, termination));
    // One struct is stored twice, and only paymentDate changes between the writes. Period 02/2025
    // is paid 05/03/2025 and period 03/2025 is paid 04/04/2025, both with net 1000 − 80 = 920.
    StoredReceipt salary;
    salary.workerKey = "00008";
    salary.paymentDate = {5, 3, 2025};
    ReceiptEntry pay;
    pay.code = 1;
    pay.reference = "30";
    pay.amount = 1000;
    ReceiptEntry deduction;
    deduction.code = 903;
    deduction.kind = kDeduction;
    deduction.amount = 80;
    salary.entries = {pay, deduction};
    ASSERT_TRUE(WriteReceipt(nullptr, {1, 2, 2025}, salary));
    salary.paymentDate = {4, 4, 2025};
    ASSERT_TRUE(WriteReceipt(nullptr, {1, 3, 2025}, salary));
    choices_.environment = 2;
  }
  // Writes `items` into the lot folder: the text of the one lot file
  // written, which the lot check passes; "" (and a failure) otherwise.
  std::string WriteOneValidLot(const WorkerEventSources& sources,
                               const std::vector<WorkerEventItem>& items) {
    // The lot folder is created through the shell before writing. The fixed timestamp argument is
    // identical in every call of this file.
    const std::string folder = Folder() + "/xml";
    EXPECT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
    auto lots =
        WriteWorkerEvents(nullptr, sources, items, choices_, folder, {{13, 12, 2026}, {9, 0, 0, 0}});
    // A count other than one is reported with Output attached, so whatever message stopped or
    // split the run shows in the failure.
    if (lots.size() != 1) {
      ADD_FAILURE() << lots.size() << " lots written\n" << Output();
      return "";
    }
    const std::string lot = test::ReadFileBytes(lots[0]);
    // CheckEsocialLot returns an empty result when the lot passes the schema check.
    EXPECT_TRUE(CheckEsocialLot(lot).empty());
    return lot;
  }

  EventChoices choices_;
};

TEST_F(WorkerEventRunTest, LeavesAndVacationsOfTheEmployersWorkersIntoAValidLot) {
  WorkerEventSources sources;
  // Arguments 0 and 2025 select the first employer and the year. Only workers 00007 and 00008 are
  // read, and the intern is second.
  ASSERT_TRUE(ReadWorkerEventSources(0, 2025, sources));
  ASSERT_EQ(sources.workers.size(), 2u);
  EXPECT_EQ(sources.workers[1].category, "901");
  const std::vector<WorkerEventItem> items = WorkerEventItems(sources);
  // two starts, one end, one vacation, one termination, the intern's end
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(WorkerEventLine(sources, items[0]),
            "S-2230  00007       MARIA DA SILVA                  Início do afastamento "
            "03/02/2025 (motivo 14)");
  EXPECT_EQ(sources.leaves[0].destinationCnpj, "11.444.777/0001-61");
  // The leave list runs 00007's start, 00008's start, 00007's end, then the vacation. The refusal
  // test relies on leaves[1] being the intern's.
  EXPECT_EQ(sources.leaves[2].source, LeaveSource::End);
  EXPECT_EQ(sources.leaves[3].source, LeaveSource::Vacation);
  EXPECT_EQ(sources.leaves[3].secondKey, "42");
  ASSERT_EQ(sources.terminations.size(), 1u);                  // the intern's end is no S-2299
  // The date traces from the termination on 01/03/2025: adding 45 days reaches 31/03 after 30 days
  // and 15/04/2025 after the remaining 15.
  EXPECT_EQ(sources.terminations[0].noticeEnd, "15/04/2025");  // 45 days after 5 years
  EXPECT_EQ(WorkerEventLine(sources, items[4]),
            "S-2299  00007       MARIA DA SILVA                  Desligamento 01/03/2025 "
            "(motivo 02)");
  const std::string lot = WriteOneValidLot(sources, items);
  // The destination CNPJ loses its punctuation, and infOnus comes straight after it.
  EXPECT_NE(lot.find("<cnpjCess>11444777000161</cnpjCess>\r\n<infOnus>1</infOnus>"),
            std::string::npos);
  EXPECT_NE(lot.find("<ideVinculo>\r\n<cpfTrab>11144477735</cpfTrab>\r\n<codCateg>901</codCateg>"),
            std::string::npos);
  // The notice item 405 is written as detVerbas under lotação 00001, with the quantity and amount
  // carrying two decimals.
  EXPECT_NE(lot.find("<codLotacao>00001</codLotacao>\r\n<detVerbas>\r\n<codRubr>405</codRubr>\r\n"
                     "<ideTabRubr>0</ideTabRubr>\r\n<qtdRubr>45.00</qtdRubr>\r\n"
                     "<vrRubr>2250.00</vrRubr>"),
            std::string::npos);
  EXPECT_NE(lot.find("<perAquis>\r\n<dtInicio>2024-02-01</dtInicio>\r\n</perAquis>"),
            std::string::npos);
  // The intern's end uses the date in field 100 of record 00008, and the lot writes it as dtTerm
  // 2025-04-30.
  EXPECT_EQ(WorkerEventLine(sources, items[5]),
            "S-2399  00008       JOSÉ ESTAGIÁRIO                 Término 30/04/2025");
  EXPECT_NE(lot.find("<infoTSVTermino>\r\n<dtTerm>2025-04-30</dtTerm>"), std::string::npos);
  // An empty Output means no message box or log line was raised anywhere in the run.
  EXPECT_EQ(Output(), "");
}

TEST_F(WorkerEventRunTest, AdmissionOfEachActiveEmployeeWithDependantsAndUnion) {
  // Opening in append mode keeps the three SetUp workers. The new active employee 00010 has
  // category 103, salary "1.100,50" and union party 00005 in field 86.
  std::ofstream(kWorkerFile, std::ios::binary | std::ios::app)
      << test::BuildRecord(WorkerRegister(), {{0, "00010"},
                                              {1, "ANA APRENDIZ"},
                                              {18, "111.444.777-35"},
                                              {29, "10/05/2007"},
                                              {34, "1"},
                                              {39, "F"},
                                              {40, "3"},
                                              {42, "07"},
                                              {66, "00001"},
                                              {68, "03/02/2025"},
                                              {81, "103"},
                                              {86, "00005"},
                                              {95, "000124"},
                                              {113, "1"},
                                              {114, "1.100,50"}});
  // This replaces the party file, so 00004 is gone and party 00005 supplies the union CNPJ.
  WriteRecords(
      "F01R0.DAT",
      {test::BuildRecord(PartyRegister(), {{0, "00005"}, {14, "0"}, {16, "11.222.333/0001-81"}})});
  // Both dependants point at worker 00010. Only the first, with type "03", is kept; the second
  // record, whose first field is "1", is left out.
  WriteRecords(kDependantFile,
               {test::BuildRecord(DependantRegister(), {{0, "0"},
                                                        {1, "00001"},
                                                        {2, "LUIZ"},
                                                        {3, "01/01/2022"},
                                                        {6, "03"},
                                                        {9, "1"},
                                                        {36, "00010"}}),
                test::BuildRecord(DependantRegister(),
                                  {{0, "1"}, {1, "00002"}, {2, "PENSIONISTA"}, {36, "00010"}})});
  WorkerEventSources sources;
  ASSERT_TRUE(ReadWorkerEventSources(0, 2025, sources));
  ASSERT_EQ(sources.admissions.size(), 1u);  // the one who left and the intern are no S-2200
  const AdmissionEventData& a = sources.admissions[0];
  EXPECT_EQ(a.unionCnpj, "11.222.333/0001-81");
  // "1.100,50" is read as 1100.5 and written in the lot as vrSalFx 1100.50.
  EXPECT_DOUBLE_EQ(a.salary, 1100.5);
  ASSERT_EQ(a.dependants.size(), 1u);  // the alimony beneficiary is no dependant
  EXPECT_EQ(a.dependants[0].type, "03");
  std::vector<WorkerEventItem> items = WorkerEventItems(sources);
  ASSERT_EQ(items[0].code, "S-2190");
  EXPECT_EQ(WorkerEventLine(sources, items[0]),
            "S-2190  00010       ANA APRENDIZ                    Admissão preliminar 03/02/2025");
  // S-2190 is dropped so the lot below holds only S-2200, S-2205 and S-2206.
  items.erase(items.begin());
  ASSERT_EQ(items[0].code, "S-2200");
  EXPECT_EQ(WorkerEventLine(sources, items[0]),
            "S-2200  00010       ANA APRENDIZ                    Admissão 03/02/2025");
  ASSERT_EQ(items[1].code, "S-2205");
  ASSERT_EQ(items[2].code, "S-2206");
  // changeDate is set after the items are built and is still used both by WorkerEventLine and in
  // each lot's dtAlteracao, so it is read when the lines and the lot are written.
  sources.changeDate = "01/06/2025";
  EXPECT_EQ(WorkerEventLine(sources, items[1]),
            "S-2205  00010       ANA APRENDIZ                    Alteração cadastral 01/06/2025");
  EXPECT_EQ(WorkerEventLine(sources, items[2]),
            "S-2206  00010       ANA APRENDIZ                    Alteração contratual 01/06/2025");
  const std::string lot = WriteOneValidLot(sources, {items[0], items[1], items[2]});
  EXPECT_NE(lot.find("<dependente>\r\n<tpDep>03</tpDep>\r\n<nmDep>LUIZ</nmDep>"),
            std::string::npos);
  EXPECT_NE(lot.find("<vrSalFx>1100.50</vrSalFx>\r\n<undSalFixo>5</undSalFixo>"),
            std::string::npos);
  EXPECT_NE(lot.find("<dtAlteracao>2025-06-01</dtAlteracao>\r\n<dadosTrabalhador>"),
            std::string::npos);
  EXPECT_NE(lot.find("<dtAlteracao>2025-06-01</dtAlteracao>\r\n<vinculo>"), std::string::npos);
  EXPECT_EQ(Output(), "");
}

TEST_F(WorkerEventRunTest, InternStartsWithTheInternshipOfHisRecord) {
  // The intern 00013 is appended with category 901. Its internship record in F39.DAT supplies the
  // nature "O", the planned end 31/12/2025 and the school's CNPJ.
  std::ofstream(kWorkerFile, std::ios::binary | std::ios::app)
      << test::BuildRecord(WorkerRegister(), {{0, "00013"},
                                              {1, "BIA ESTAGIÁRIA"},
                                              {18, "529.982.247-25"},
                                              {29, "10/05/2004"},
                                              {34, "1"},
                                              {39, "F"},
                                              {40, "2"},
                                              {42, "08"},
                                              {66, "00001"},
                                              {68, "03/02/2025"},
                                              {81, "901"}});
  WriteRecords("F39.DAT", {test::BuildRecord(InternshipRegister(), {{0, "420"},
                                                                    {1, "00013"},
                                                                    {2, "O"},
                                                                    {6, "31/12/2025"},
                                                                    {7, "11.222.333/0001-81"}})});
  WorkerEventSources sources;
  ASSERT_TRUE(ReadWorkerEventSources(0, 2025, sources));
  // Two records are read: intern 00008, who already left, and the new intern 00013.
  ASSERT_EQ(sources.tsvWorkers.size(), 2u);  // the intern who left and the one who starts
  std::vector<WorkerEventItem> starts;
  // Only the S-2300 and S-2306 items are kept, and the first of them must be the start of 00013.
  for (const WorkerEventItem& item : WorkerEventItems(sources))
    if (item.code == "S-2300" || item.code == "S-2306") starts.push_back(item);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(WorkerEventLine(sources, starts[0]),
            "S-2300  00013       BIA ESTAGIÁRIA                  Início 03/02/2025");
  const std::string lot = WriteOneValidLot(sources, starts);
  // The internship fields come out in this order, with the date reformatted to 2025-12-31 and the
  // CNPJ reduced to digits.
  EXPECT_NE(lot.find("<natEstagio>O</natEstagio>\r\n<dtPrevTerm>2025-12-31</dtPrevTerm>\r\n"
                     "<instEnsino>\r\n<cnpjInstEnsino>11222333000181</cnpjInstEnsino>"),
            std::string::npos);
  EXPECT_EQ(Output(), "");
}

TEST_F(WorkerEventRunTest, HealthRecordsOfTheYearWithTheirExamsAgentsAndEquipment) {
  // a certificate, a toxicological exam and a condition of the year's file
  const std::string file = "R63/F632025.DAT";
  // The R63 folder has to exist before WriteRecords opens a file in it.
  ASSERT_EQ(std::system("mkdir -p R63"), 0);
  WriteRecords(file, {test::BuildRecord(HealthRegister(kHealthCertificate, file),
                                        {{0, "100"},
                                         {1, "00007"},
                                         {2, "000001"},
                                         {4, "10/03/2025"},
                                         {5, "1"},
                                         {7, "DRA. ANA"}}),
                      test::BuildRecord(HealthRegister(kMedicalExam, file),
                                        {{0, "110"},
                                         {1, "00007"},
                                         {2, "000001"},
                                         {3, "000001"},
                                         {4, "08/03/2025"},
                                         {5, "0295"}}),
                      test::BuildRecord(HealthRegister(kToxicologicalExam, file),
                                        {{0, "120"},
                                         {1, "00007"},
                                         {2, "000001"},
                                         {4, "05/03/2025"},
                                         {5, "11.222.333/0001-81"},
                                         {6, "AB123456789"},
                                         {7, "DR. PAULO"}}),
                      test::BuildRecord(HealthRegister(kWorkCondition, file),
                                        {{0, "150"},
                                         {1, "00007"},
                                         {2, "000001"},
                                         {4, "01/03/2025"},
                                         {5, "1"},
                                         {6, "Produção"},
                                         {7, "1"},
                                         {8, "11.222.333/0001-81"},
                                         {9, "Prensa"},
                                         {10, "111.444.777-35"}}),
                      test::BuildRecord(HealthRegister(kHarmfulAgent, file),
                                        {{0, "154"},
                                         {1, "00007"},
                                         {2, "000001"},
                                         {3, "000001"},
                                         {5, "02.01.001"},
                                         {13, "2"}}),
                      test::BuildRecord(HealthRegister(kProtectiveEquipment, file),
                                        {{0, "156"},
                                         {1, "00007"},
                                         {2, "000001"},
                                         {3, "000001"},
                                         {5, "12345"},
                                         {7, "1"}}),
                      test::BuildRecord(HealthRegister(kMedicalExam, file),
                                        {{0, "110"},
                                         {1, "00009"},
                                         {2, "000001"},
                                         {3, "000001"},
                                         {4, "08/03/2025"},
                                         {5, "0281"}})});
  WorkerEventSources sources;
  ASSERT_TRUE(ReadWorkerEventSources(0, 2025, sources));
  ASSERT_EQ(sources.certificates.size(), 1u);
  // The last exam belongs to worker 00009 of the other employer, so only the exam of 00007 joins
  // the certificate.
  ASSERT_EQ(sources.certificates[0].exams.size(), 1u);  // not the other worker's exam
  // The work condition of 00007 becomes one exposure, together with its agent and its equipment.
  ASSERT_EQ(sources.exposures.size(), 1u);
  std::vector<WorkerEventItem> items;
  for (const WorkerEventItem& item : WorkerEventItems(sources))
    if (item.code == "S-2220" || item.code == "S-2221" || item.code == "S-2240")
      items.push_back(item);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(WorkerEventLine(sources, items[0]),
            "S-2220  00007       MARIA DA SILVA                  ASO 10/03/2025");
  EXPECT_EQ(WorkerEventLine(sources, items[1]),
            "S-2221  00007       MARIA DA SILVA                  Exame toxicológico 05/03/2025");
  EXPECT_EQ(WorkerEventLine(sources, items[2]),
            "S-2240  00007       MARIA DA SILVA                  Condição ambiental 01/03/2025");
  const std::string lot = WriteOneValidLot(sources, items);
  EXPECT_NE(lot.find("<dtExm>2025-03-08</dtExm>\r\n<procRealizado>0295</procRealizado>"),
            std::string::npos);
  // The agent code and utilizEPI 2 come from the harmful-agent record, whose field 13 is "2".
  // docAval 12345 comes from the protective-equipment record.
  EXPECT_NE(lot.find("<codAgNoc>02.01.001</codAgNoc>\r\n<epcEpi>\r\n<utilizEPC>0</utilizEPC>\r\n"
                     "<utilizEPI>2</utilizEPI>\r\n<eficEpi>S</eficEpi>\r\n<epi>\r\n"
                     "<docAval>12345</docAval>"),
            std::string::npos);
  EXPECT_EQ(Output(), "");
}

TEST_F(WorkerEventRunTest, RefusedWorkerStopsTheRunWithNoLotLeft) {
  WorkerEventSources sources;
  ASSERT_TRUE(ReadWorkerEventSources(0, 2025, sources));
  // The category is changed on the sources already read, so the failure comes from
  // WriteWorkerEvents's table check and not from reading.
  sources.leaves[1].worker.category = "999";
  const std::string folder = Folder() + "/xml";
  ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
  auto lots = WriteWorkerEvents(nullptr, sources, WorkerEventItems(sources), choices_, folder,
                                {{13, 12, 2026}, {9, 0, 0, 0}});
  // A refusal returns no lot path. The message box, answered ok by the headless backend, appears
  // in Output with the worker's code and name.
  EXPECT_TRUE(lots.empty());
  EXPECT_EQ(Output(),
            "[eSocial] O trabalhador 00008 - JOSÉ ESTAGIÁRIO tem a categoria \"999\", fora da "
            "tabela do eSocial. -> ok\n");
  // Neither the lot nor its ".part" temporary may remain once a worker is refused.
  EXPECT_FALSE(std::ifstream(folder + "/1.xml").good());
  EXPECT_FALSE(std::ifstream(folder + "/1.xml.part").good());
}

TEST_F(WorkerEventRunTest, PayrollRunCountsTheEventsItWritesForTheClosing) {
  PayrollEventSources sources;
  // For period 03/2025, 00008 has one receipt (period 03, paid 04/04) and one payment (the
  // period-02 receipt paid 05/03). The receipt of 00007 is flagged as a termination.
  ASSERT_TRUE(ReadPayrollEventSources(nullptr, 0, {1, 3, 2025}, sources));
  ASSERT_EQ(sources.workers.size(), 2u);
  EXPECT_EQ(PayrollWorkerLine(sources.workers[1]),
            "00008       JOSÉ ESTAGIÁRIO                 1 recibo(s), 1 pagamento(s)");
  EXPECT_TRUE(sources.workers[0].receipts[0].termination);
  const std::string folder = Folder() + "/xml";
  ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
  choices_.year = 2025;
  choices_.month = 3;
  PeriodCounts counts{};
  // Indices {0, 1} select both workers. The two flags ask for the remuneration and payment events
  // and for the closing. counts receives the number of events per kind.
  auto lots = WritePayrollEvents(nullptr, sources, {0, 1}, true, true, choices_, folder,
                                 {{13, 12, 2026}, {9, 0, 0, 0}}, counts);
  ASSERT_EQ(lots.size(), 1u) << Output();
  EXPECT_EQ(counts[0], 1);  // the termination is S-2299's, not S-1200's
  // Two payments fall in March: the termination paid 10/03 and the salary of period 02 paid 05/03.
  EXPECT_EQ(counts[1], 2);
  const std::string lot = test::ReadFileBytes(lots[0]);
  EXPECT_TRUE(CheckEsocialLot(lot).empty());
  EXPECT_NE(lot.find("<dtPgto>2025-03-10</dtPgto>\r\n<tpPgto>2</tpPgto>\r\n"
                     "<perRef>2025-03</perRef>\r\n<ideDmDev>202503-0</ideDmDev>\r\n"
                     "<vrLiq>2250.00</vrLiq>"),
            std::string::npos);
  // The salary paid 05/03 belongs to period 02, so perRef is 2025-02. vrLiq is 1000 − 80 = 920.00.
  EXPECT_NE(lot.find("<dtPgto>2025-03-05</dtPgto>\r\n<tpPgto>1</tpPgto>\r\n"
                     "<perRef>2025-02</perRef>\r\n<ideDmDev>202502-0</ideDmDev>\r\n"
                     "<vrLiq>920.00</vrLiq>"),
            std::string::npos);
  // The closing flags are S because this run wrote remuneration and payment events.
  EXPECT_NE(lot.find("<infoFech>\r\n<evtRemun>S</evtRemun>\r\n<evtPgtos>S</evtPgtos>\r\n"
                     "<evtComProd>N</evtComProd>"),
            std::string::npos);
  EXPECT_EQ(Output(), "");
  // Only the closing: no remuneration nor payment.
  lots = WritePayrollEvents(nullptr, sources, {}, false, true, choices_, folder,
                            {{13, 12, 2026}, {9, 0, 0, 0}}, counts);
  ASSERT_EQ(lots.size(), 1u);
  EXPECT_NE(test::ReadFileBytes(lots[0]).find("<evtRemun>N</evtRemun>\r\n<evtPgtos>N</evtPgtos>"),
            std::string::npos);
  // With nothing selected and no closing, no lot is written and the run shows a message box
  // instead.
  lots = WritePayrollEvents(nullptr, sources, {}, false, false, choices_, folder,
                            {{13, 12, 2026}, {9, 0, 0, 0}}, counts);
  EXPECT_TRUE(lots.empty());
  EXPECT_EQ(LastBoxText(), "Nenhum evento selecionado.");
  EXPECT_FALSE(std::ifstream(folder + "/1.xml").good());
  // A receipt's pay item without nature stops the run before its event.
  std::vector<test::TestItem> items = {{"001", "Salário"}, {"903", "INSS", "2"}};
  items[1].nature = "";
  test::WriteRegister(kPayItemFile, items);
  ASSERT_TRUE(ReadPayrollEventSources(nullptr, 0, {1, 3, 2025}, sources));
  // Only worker 00008, who carries item 903, is selected; the run stops before writing his event
  // and names the worker and the item.
  lots = WritePayrollEvents(nullptr, sources, {1}, false, true, choices_, folder,
                            {{13, 12, 2026}, {9, 0, 0, 0}}, counts);
  EXPECT_TRUE(lots.empty());
  EXPECT_EQ(LastBoxText(),
            "O trabalhador 00008 - JOSÉ ESTAGIÁRIO tem a rubrica 903 sem natureza no cadastro de "
            "rubricas.");
}

}  // namespace
}  // namespace tv
