#include "payroll/generator/generate_receipts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt/worker_registers.h"
#include "payroll/receipt_opening.h"
#include "payroll/stored_entries.h"
#include "platform/sys/io_counters.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "store/data_folder.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/entry_builder.h"
#include "tests/payroll/file_bytes.h"
#include "tests/payroll/generator_folder.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/payroll/worker_register_records.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::StoredEntry;

const Date kMarch = test::Competence(2025, 3);

class GenerateReceiptsTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    test::MakeGeneratorFolder(
        test::SalariedWorkerRecord("00001", "00001", 1518, "01/01/2020") +  // generated
        test::SalariedWorkerRecord("00002", "00001", 0, "01/01/2020") +     // no base salary
        test::SalariedWorkerRecord("00003", "00001", 2000, "01/01/2020") +  // stored receipt with item 777
        test::SalariedWorkerRecord("00004", "00001", 2000, "01/04/2025") +  // admitted after the competence
        test::SalariedWorkerRecord("00005", "00002", 2000, "01/01/2020"));  // another employer
    StoredReceipt stale;
    stale.workerKey = "00003";
    stale.paymentDate = {5, 4, 2025};
    stale.baseSalary = 2000;
    stale.entries = {StoredEntry(kEarning, 1, "1", 2000), StoredEntry(kEarning, 777, "", 10)};
    ASSERT_TRUE(WriteReceipt(nullptr, kMarch, stale));
    in_.competence = kMarch;
    in_.paymentDate = {5, 4, 2025};
    in_.employers = {{0, "00001"}};
  }
  GeneratorInput in_;
};

// "Pular" leaves a stored receipt alone and says so in the summary.
TEST_F(GenerateReceiptsTest, SkippedReceiptsAreCountedWithTheirReason) {
  in_.existing = kSkipExisting;
  const GeneratorResult result = GenerateReceipts(nullptr, in_, nullptr);
  EXPECT_EQ(result.skipped, 1);
  EXPECT_EQ(GeneratorSummary(result),
            "Recibos gerados: 1\n\nRecibos pulados por já estarem gerados: 1\n\nRecibos com erro "
            "para gravar: 1");
}

// Bad data leaves its receipt alone and is counted; the rest is generated.
TEST_F(GenerateReceiptsTest, BadWorkersAreCountedAndTheirReceiptsLeftAlone) {
  const std::string before = test::ReadBytes("R61/202503.DAT");
  in_.existing = kKeepExisting;
  const GeneratorResult result = GenerateReceipts(nullptr, in_, nullptr);
  EXPECT_EQ(GeneratorSummary(result), "Recibos gerados: 1\n\nRecibos com erro para gravar: 2");
  EXPECT_EQ(result.problems,
            (std::vector<std::string>{
                "O trabalhador 00002 não tem salário base.",
                "O recibo do trabalhador 00003 tem a rubrica 777, que não existe no cadastro de "
                "rubricas."}));
  const std::string after = test::ReadBytes("R61/202503.DAT");
  ASSERT_EQ(after.size(), 2u * kReceiptRecordLength);
  EXPECT_EQ(after.substr(0, kReceiptRecordLength), before);

  StoredReceipt r;
  bool found = false;
  ASSERT_TRUE(ReadReceipt(nullptr, kMarch, "00001", kFinalReceipt, r, found));
  ASSERT_TRUE(found);
  EXPECT_EQ(r.paymentDate, in_.paymentDate);
  ASSERT_GE(r.entries.size(), 2u);
  EXPECT_EQ(r.entries[0].code, 1);
  EXPECT_DOUBLE_EQ(r.entries[0].amount, 1518);
  EXPECT_EQ(r.entries[1].code, 500);
  EXPECT_DOUBLE_EQ(r.entries[1].amount, 113.85);
  EXPECT_EQ(Output(), "");
}

TEST_F(GenerateReceiptsTest, ExistingReceiptsSkippedOrDiscarded) {
  in_.existing = kKeepExisting;
  GenerateReceipts(nullptr, in_, nullptr);
  in_.existing = kSkipExisting;
  EXPECT_EQ(GenerateReceipts(nullptr, in_, nullptr).generated, 0);
  in_.existing = kDiscardExisting;
  const GeneratorResult result = GenerateReceipts(nullptr, in_, nullptr);
  EXPECT_EQ(result.generated, 2);  // 00003 starts again without item 777
  EXPECT_EQ(test::ReadBytes("R61/202503.DAT").size(), 2u * kReceiptRecordLength);
}

TEST_F(GenerateReceiptsTest, StopBetweenWorkersAndRefusalsBeforeTheRun) {
  in_.existing = kDiscardExisting;
  int calls = 0;
  const GeneratorResult stopped = GenerateReceipts(nullptr, in_, [&](int done, int total) {
    EXPECT_EQ(total, 3);
    ++calls;
    return done < 1;
  });
  EXPECT_TRUE(stopped.interrupted);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(stopped.generated, 1);

  in_.paymentDate = {11, 4, 2025};
  const std::string before = test::ReadBytes("R61/202503.DAT");
  EXPECT_TRUE(GenerateReceipts(nullptr, in_, nullptr).refused);
  EXPECT_EQ(LastBoxText(), "A data do pagamento deve ser de 01/03/2025 a 10/04/2025.");
  EXPECT_EQ(test::ReadBytes("R61/202503.DAT"), before);
}

ImportLine Line(const std::string& worker, int code, const std::string& reference, double amount,
                int line) {
  ImportLine l;
  l.workerKey = worker;
  l.code = code;
  l.reference = reference;
  l.amount = amount;
  l.line = line;
  return l;
}

// An accented reference from the entries file is stored one byte a
// character: every record whole, the run's count true.
TEST_F(GenerateReceiptsTest, AccentedImportLinesKeepTheFileWhole) {
  in_.existing = kDiscardExisting;
  in_.imports = {Line("00001", 50, "Açú", 250, 1), Line("3", 150, "çãõ", 20, 2)};
  const GeneratorResult result = GenerateReceipts(nullptr, in_, nullptr);
  EXPECT_EQ(result.generated, 2);
  EXPECT_EQ(result.problems, std::vector<std::string>{"O trabalhador 00002 não tem salário base."});
  EXPECT_EQ(test::ReadBytes("R61/202503.DAT").size(), 2u * kReceiptRecordLength);
  StoredReceipt r;
  bool found = false;
  ASSERT_TRUE(ReadReceipt(nullptr, kMarch, "00003", kFinalReceipt, r, found));
  ASSERT_TRUE(found);
  ASSERT_TRUE(ReadReceipt(nullptr, kMarch, "00001", kFinalReceipt, r, found));
  ASSERT_TRUE(found);
  std::vector<std::string> references;
  for (const ReceiptEntry& e : r.entries)
    if (e.code == 50) references.push_back(e.reference);
  EXPECT_EQ(references, std::vector<std::string>{"Açú"});
  EXPECT_EQ(Output(), "");
}

// A line for a worker who gets no receipt in the run (unknown, of another
// employer, not yet admitted) refuses the run, naming the line.
TEST_F(GenerateReceiptsTest, ImportLineOfAWorkerOutsideTheRunRefusesIt) {
  const std::string before = test::ReadBytes("R61/202503.DAT");
  in_.importPath = "lanc.txt";
  for (const char* worker : {"00009", "00005", "4"}) {
    SCOPED_TRACE(worker);
    in_.imports = {Line("1", 50, "", 10, 3), Line(worker, 50, "", 10, 7)};
    EXPECT_TRUE(GenerateReceipts(nullptr, in_, nullptr).refused);
    EXPECT_EQ(LastBoxText(), std::string("Arquivo lanc.txt, linha 7: o trabalhador ") + worker +
                                 " não tem recibo nesta geração (não existe, é de outro empregador "
                                 "ou não trabalha na competência).\n\nNenhum recibo foi gerado.");
    EXPECT_EQ(test::ReadBytes("R61/202503.DAT"), before);
  }
}

// Another workstation saves a worker's receipt (a vacation spread into it)
// after the run read the month: the run reads it again and keeps what was
// saved instead of writing over it from what it read at its start.
TEST_F(GenerateReceiptsTest, ReceiptSavedElsewhereDuringTheRunIsNotOverwritten) {
  in_.existing = kKeepExisting;
  StoredReceipt first;
  first.workerKey = "00001";
  first.paymentDate = {5, 4, 2025};
  first.baseSalary = 1518;
  first.entries = {StoredEntry(kEarning, 1, "1", 1518)};
  ASSERT_TRUE(WriteReceipt(nullptr, kMarch, first));
  const GeneratorResult result = GenerateReceipts(nullptr, in_, [&](int done, int) {
    if (done == 0) {  // the vacation of the other workstation
      StoredReceipt vacation = first;
      vacation.entries.push_back(StoredEntry(kEarning, 356, "10", 506));
      vacation.entries.push_back(StoredEntry(kEarning, 684, "", 674.67));
      EXPECT_TRUE(WriteReceipt(nullptr, kMarch, vacation));
    }
    return true;
  });
  EXPECT_EQ(result.generated, 1);
  StoredReceipt r;
  bool found = false;
  ASSERT_TRUE(ReadReceipt(nullptr, kMarch, "00001", kFinalReceipt, r, found));
  std::vector<int> codes;
  for (const ReceiptEntry& e : r.entries) codes.push_back(e.code);
  EXPECT_NE(std::find(codes.begin(), codes.end(), 356), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), 684), codes.end());
}

// What the calculation takes from a worker's dependants, alimony, loans and
// leaves.
std::string RegisterPart(const CalculationContext& c) {
  std::string text = std::to_string(c.children) + " " + std::to_string(c.irrfDependants) + " |";
  for (const AlimonyRecord& a : c.alimony) text += " " + std::to_string(a.percentage);
  text += " |";
  for (const WorkerLoan& l : c.loans) text += " " + l.code + "=" + std::to_string(l.instalment);
  return text + " | " + std::to_string(c.leave.leave) + " " + std::to_string(c.leave.vacation) +
         " " + std::to_string(c.leave.absence);
}

std::vector<std::string> EntryLines(const std::vector<ReceiptEntry>& entries) {
  std::vector<std::string> lines;
  for (const ReceiptEntry& e : entries)
    lines.push_back(std::to_string(e.code) + " " + e.reference + " " + std::to_string(e.amount));
  return lines;
}

// The generator reads the worker registers once for the run; every context
// and receipt must come out as when each worker reads the files alone.
TEST_F(GenerateReceiptsTest, RegistersReadOnceGiveWhatEachWorkerReadsAlone) {
  test::WriteFileBytes(
      kDependantFile,
      test::FamilyDependantRecord("00003", "01/01/1990", false, true, "5") +
          test::FamilyDependantRecord("00001", "10/05/2015", true, true) +
          test::AlimonyBeneficiaryRecord("00001", "20,00") +
          test::AlimonyBeneficiaryRecord("00001", "10,00", "28/02/2025") +  // ended
          test::FamilyDependantRecord("00005", "10/05/2015", true, true) +
          test::FamilyDependantRecord("00001", "03/03/2019", true, false));
  test::WriteFileBytes(kLeaveFile, test::LeaveRecord("00003", "21", "10/03/2025", "14/03/2025") +
                                       test::LeaveRecord("00001", "15", "01/01/2025", "20/01/2025"));
  test::WriteFileBytes(kLoanFile,
                       test::PayrollLoanRecord("00001", "00001", "10/01/2025", "12", "100,00") +
                           test::PayrollLoanRecord("00003", "00002", "10/01/2025", "2", "90,00") +
                           test::PayrollLoanRecord("00003", "00003", "10/02/2025", "", "80,00"));
  const WorkerRegisters registers = WorkerRegisters::Read();
  for (long record = 0; record < 5; ++record) {
    SCOPED_TRACE(record);
    EXPECT_EQ(RegisterPart(ReadCalculationContext(0, record, kMarch, 1, &registers)),
              RegisterPart(ReadCalculationContext(0, record, kMarch, 1)));
  }
  EXPECT_EQ(RegisterPart(ReadCalculationContext(0, 0, kMarch, 1, &registers)),
            "2 1 | 20.000000 | 00001=100.000000 | 0 0 0");
  EXPECT_EQ(RegisterPart(ReadCalculationContext(0, 2, kMarch, 1, &registers)),
            "0 1 | | 00003=80.000000 | 0 0 5");

  in_.existing = kDiscardExisting;
  EXPECT_EQ(GenerateReceipts(nullptr, in_, nullptr).generated, 2);
  const PayItemCatalog items = LoadPayItemCatalog();
  const struct {
    long record;
    std::vector<int> codes;  // family allowance, alimony, loan
  } workers[] = {{0, {251, 560, 676}}, {2, {676}}};
  for (const auto& [record, codes] : workers) {
    SCOPED_TRACE(record);
    ReceiptModel alone;
    alone.items = &items;
    OpenedReceipt opened;
    ASSERT_TRUE(OpenReceipt(nullptr, alone, 0, record, kMarch, kFinalReceipt, opened));
    ASSERT_TRUE(opened.stored);
    for (int code : codes) EXPECT_TRUE(HasEntry(alone, code)) << code;
    const std::vector<std::string> generated = EntryLines(alone.entries);
    RecalculateReceipt(alone, kRecalculate);
    EXPECT_EQ(generated, EntryLines(alone.entries));
  }
}

// A run over several employers reads the worker file, each employer and the
// missing settings file once: more workers add only their receipts' appends
// (two opens of the month's file each: the look for another writer and the
// append), and the folder is listed as often
// with 25 workers as with 5.
TEST_F(GenerateReceiptsTest, AnOfficeRunReadsEachRegisterOnce) {
  test::WriteFileBytes(kEmployerFile,
                       test::FileBytes(kEmployerFile) +
                           test::BuildRecord(EmployerRegister(), {{kEmployerCode, "00002"}}));
  in_.employers = {{0, "00001"}, {1, "00002"}};
  in_.existing = kDiscardExisting;
  const auto run = [&] {
    std::remove("R61/202503.DAT");
    const sys::IoCounters before = sys::ReadIoCounters();
    const GeneratorResult result = GenerateReceipts(nullptr, in_, nullptr);
    return std::make_pair(result.generated, sys::ReadIoCounters() - before);
  };
  const auto [fewGenerated, few] = run();
  EXPECT_EQ(fewGenerated, 3);  // 00001, 00003 and 00005 of the other employer
  std::string more;
  for (int n = 10; n < 30; ++n)
    more += test::SalariedWorkerRecord("000" + std::to_string(n), n % 2 ? "00001" : "00002", 1800,
                                       "01/01/2020");
  test::WriteFileBytes(kWorkerFile, test::FileBytes(kWorkerFile) + more);
  const auto [manyGenerated, many] = run();
  EXPECT_EQ(manyGenerated, 23);
  EXPECT_EQ(many.listings, few.listings);
  EXPECT_LE(many.opens - few.opens, 2 * 20);
}

// Month 13 holds the thirteenth salary alone, taxed apart from the month's
// pay (RIR/2018 art. 700): of the fixed items 001 stays out, and the INSS
// base taxed elsewhere (962, 1000,00) enters as the thirteenth's (963).
// 340 = 2000,00 x 12 / 12; 501 in 2025 on 2000,00 over the 1000,00 taxed
// elsewhere: on 3000,00 113,85 + 114,82 + 24,73 = 253,40, less 75,00 on
// 1000,00 = 178,40. No 001, 500 or 540.
TEST_F(GenerateReceiptsTest, Month13HoldsTheThirteenthSalaryAlone) {
  constexpr int kAdmission = 68;
  const std::string block =
      WriteEntries(
          {2000, {StoredEntry(kEarning, 1, "1", 2000), StoredEntry(kInformative, 962, "", 1000)}})
          .substr(0, 619);
  std::ofstream(kWorkerFile, std::ios::binary)
      << test::BuildRecord(WorkerRegister(), {{kWorkerCode, "00001"},
                                              {kWorkerName, "TRABALHADOR"},
                                              {kWorkerEmployer, "00001"},
                                              {kAdmission, "01/01/2020"},
                                              {81, "101"},
                                              {kWorkerSalaryType, "1"},
                                              {kWorkerBaseSalary, block.substr(0, 18)},
                                              {kWorkerFixedEntries, block.substr(18)}});
  const Date month13 = test::Competence(2025, 13);
  in_.competence = month13;
  in_.paymentDate = {19, 12, 2025};
  in_.existing = kDiscardExisting;
  ASSERT_EQ(GenerateReceipts(nullptr, in_, nullptr).generated, 1) << Output();
  StoredReceipt r;
  bool found = false;
  ASSERT_TRUE(ReadReceipt(nullptr, month13, "00001", kFinalReceipt, r, found));
  ASSERT_TRUE(found);
  EXPECT_EQ(
      EntryLines(r.entries),
      (std::vector<std::string>{"963  1000.000000", "340 12 2000.000000", "501 12,00 178.400000"}));
}

}  // namespace
}  // namespace tv
