// Speed of the receipt generator: the final receipts of 10,000 workers of
// one employer for 03/2025, with the twelve months before stored (each
// receipt with salary, INSS and IRRF), so that the averages and previous
// amounts read real files. Target: 10 s for the whole run.
//
// The workers have the registers of a real payroll: fixed pay items, about
// 1.5 dependants each (family allowance, IRRF, some alimony), a leave for
// one in ten, a loan for one in five. `generate_bench plain` runs without
// them, `generate_bench thirteenth` generates the thirteenth-salary
// receipts (13/2025, the months 01 to 12 stored) instead of 03/2025,
// `generate_bench imports` gives the run an entries file of ten lines a
// worker (read and parsed once, its lines found by worker); a number as
// argument changes the count of workers.
//
// Prints the whole run, the time per worker, and where it goes: each part
// of the run timed again on its own over the same folder:
//   history    loading the 25 month files once (LoadReceiptHistory)
//   registers  the dependants, alimony, loans and leaves of all, read once
//   context    the calculation context of every worker (from those)
//   fill       fixed pay items, thirteenth entries, carried net
//   recalc     RecalculateReceipt of every receipt
//   write      writing every receipt (the file's keys read once, then appends)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "bench/payroll_folder.h"
#include "bench/payroll_records.h"
#include "bench/scratch_folder.h"
#include "payroll/averages/thirteenth_salary.h"
#include "payroll/generator/generate_receipts.h"
#include "payroll/generator/worker_roster.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/previous_amounts.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt/worker_registers.h"
#include "payroll/receipt_opening.h"
#include "platform/sys/file_attributes.h"
#include "platform/ui/headless/headless_backend.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "store/data_folder.h"
#include "tests/payroll/entry_builder.h"
#include "tests/payroll/worker_register_records.h"
#include "tests/registers/record_builder.h"

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;
using test::StoredEntry;

int gWorkers = 10000;
bool gRegisters = true;
bool gImports = false;
Date gCompetence{1, 3, 2025};

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

double Salary(int n) { return 1600 + (n % 50) * 100; }

// The fixed pay items of worker n besides the salary: cashier's allowance
// for one in three, hazard pay for one in four, transport voucher for one
// in two.
std::vector<ReceiptEntry> FixedEntries(int n) {
  std::vector<ReceiptEntry> entries = {StoredEntry(kEarning, 1, "1", Salary(n))};
  if (!gRegisters) return entries;
  if (n % 3 == 0) entries.push_back(StoredEntry(kEarning, 67, "", 150));
  if (n % 4 == 0) entries.push_back(StoredEntry(kEarning, 92, "30", Salary(n) * 0.3));
  if (n % 2 == 0) entries.push_back(StoredEntry(kDeduction, 628, "6", Salary(n) * 0.06));
  return entries;
}

// Dependants, 1.5 a worker: a first one each (a child, or for one in three
// a grown-up one who no longer counts), then a second child or, for one in
// ten workers, an alimony beneficiary for the odd ones. A leave for one in
// ten (illness since January, unpaid days in March), a loan for one in five.
void WriteWorkerRegisters() {
  std::string dependants, leaves, loans;
  for (int n = 1; n <= gWorkers; ++n) {
    const std::string key = bench::WorkerCode(n);
    dependants += test::FamilyDependantRecord(key, n % 3 ? "10/05/2015" : "10/05/2000", true, true);
    if (n % 2 == 1) {
      dependants += n % 10 == 1 ? test::AlimonyBeneficiaryRecord(key, "20,00")
                                : test::FamilyDependantRecord(key, "03/03/2019", true, true);
    }
    if (n % 20 == 3) leaves += test::LeaveRecord(key, "03", "01/01/2025", "");
    if (n % 20 == 13) leaves += test::LeaveRecord(key, "21", "10/03/2025", "14/03/2025");
    if (n % 5 == 2) loans += test::PayrollLoanRecord(key, "00001", "10/01/2025", "12", "250,00");
  }
  bench::WriteBytes(kDependantFile, dependants);
  bench::WriteBytes(kLeaveFile, leaves);
  bench::WriteBytes(kLoanFile, loans);
}

void WriteDataFolder() {
  bench::WritePayrollFolder();

  std::string workers;
  for (int n = 1; n <= gWorkers; ++n)
    workers += bench::SalariedWorker(n, "00001", Salary(n), FixedEntries(n));
  bench::WriteBytes(kWorkerFile, workers);
  if (gRegisters) WriteWorkerRegisters();

  bench::WriteTwelveMonthsBefore(gCompetence, gWorkers, Salary);
}

struct Parts {
  double history = 0, registers = 0, context = 0, fill = 0, recalc = 0, write = 0;
  int familyAllowance = 0, alimony = 0, loans = 0, leaves = 0;  // receipts with them
};

bool Holds(const ReceiptModel& m, int code) {
  for (const ReceiptEntry& e : m.entries)
    if (e.code == code) return true;
  return false;
}

// Each part of a run, timed apart over the same workers.
Parts TimeParts() {
  Parts t;
  const PayItemCatalog items = LoadPayItemCatalog();
  ReceiptHistory history;
  auto start = Clock::now();
  LoadReceiptHistory(nullptr, history, HistoryCompetences(gCompetence));
  t.history = Seconds(start);

  start = Clock::now();
  const WorkerRegisters registers = WorkerRegisters::Read();
  t.registers = Seconds(start);

  const std::vector<WorkerRow> workers = ReadEmployerWorkers("00001");
  std::vector<ReceiptModel> models(workers.size());
  start = Clock::now();
  for (size_t i = 0; i < workers.size(); ++i) {
    models[i].context = ReadCalculationContext(0, workers[i].record, gCompetence,
                                               kSalaryReceiptCalculation, &registers);
  }
  t.context = Seconds(start);

  start = Clock::now();
  for (size_t i = 0; i < workers.size(); ++i) {
    ReceiptModel& m = models[i];
    m.items = &items;
    m.history = &history;
    m.paymentDate = ProposedPaymentDate(gCompetence, kFinalContent);
    AddFixedEntries(m, workers[i].fixed.entries);
    ThirteenthEntries(m, 0, 0, 0, "");
    CarryPreviousNet(m);
  }
  t.fill = Seconds(start);

  start = Clock::now();
  for (ReceiptModel& m : models) RecalculateReceipt(m, kRecalculate);
  t.recalc = Seconds(start);
  for (const ReceiptModel& m : models) {
    t.familyAllowance += Holds(m, 251);
    t.alimony += Holds(m, 560);
    t.loans += Holds(m, kLoanItem);
    t.leaves += m.context.leave.leave + m.context.leave.absence > 0;
  }

  std::remove(ReceiptFileName(gCompetence).c_str());
  start = Clock::now();
  ReceiptFileWriter writer(gCompetence);
  for (const ReceiptModel& m : models) {
    StoredReceipt r;
    r.workerKey = m.context.workerKey;
    r.paymentDate = m.paymentDate;
    r.baseSalary = m.context.baseSalary;
    r.entries = m.entries;
    writer.Write(nullptr, r);
  }
  t.write = Seconds(start);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "plain")
      gRegisters = false;
    else if (std::string(argv[i]) == "imports")
      gImports = true;
    else if (std::string(argv[i]) == "thirteenth")
      gCompetence = {1, kThirteenthMonth, 2025};
    else if (std::atoi(argv[i]) > 0)
      gWorkers = std::atoi(argv[i]);
  }
  std::ostringstream sink;
  ui::HeadlessBackend backend(sink);
  ui::SetBackend(&backend);
  resources::RegisterDialogs();
  bench::ScratchFolder folder("tv-generate-bench");
  if (!folder.ok() || !folder.Enter()) return 1;

  auto start = Clock::now();
  WriteDataFolder();
  std::printf("data folder written in %.1f s (%d workers, 12 months of receipts, %s), %s\n",
              Seconds(start), gWorkers, gRegisters ? "with registers" : "plain",
              FormatCompetence(gCompetence).c_str());

  GeneratorInput in;
  in.competence = gCompetence;
  in.paymentDate = ProposedPaymentDate(gCompetence, kFinalContent);
  in.employers = {{0, "00001"}};
  start = Clock::now();
  if (gImports) {
    std::string text;
    for (int w = 1; w <= gWorkers; ++w)
      for (int code : {30, 31, 32, 33, 34, 35, 50, 52, 55, 150})
        text += std::to_string(w) + ";" + std::to_string(code) + ";;" + std::to_string(w % 97) +
                ",50\n";
    std::ofstream("ENTRIES.TXT", std::ios::binary) << text;
    if (!ReadImportFile(nullptr, "ENTRIES.TXT", LoadPayItemCatalog(), in.imports)) return 1;
    std::printf("entries file of %zu lines read in %.2f s\n", in.imports.size(), Seconds(start));
  }
  const GeneratorResult result = GenerateReceipts(nullptr, in, nullptr);
  const double whole = Seconds(start);
  std::printf("generated %d receipts (%d failed) in %.2f s: %.3f ms per worker (target 10 s)\n",
              result.generated, result.failed, whole, whole * 1000 / gWorkers);

  const Parts t = TimeParts();
  const double perWorker = 1000.0 / gWorkers;
  std::printf("where it goes (ms per worker):\n");
  std::printf("  history (25 month files, once)  %8.3f  (%.2f s in all)\n", t.history * perWorker,
              t.history);
  std::printf("  worker registers (once)         %8.3f  (%.2f s in all)\n", t.registers * perWorker,
              t.registers);
  std::printf("  calculation context            %8.3f\n", t.context * perWorker);
  std::printf("  fixed items, 13th, carried net  %8.3f\n", t.fill * perWorker);
  std::printf("  recalculation                  %8.3f\n", t.recalc * perWorker);
  std::printf("  write (keys once, append)      %8.3f\n", t.write * perWorker);
  std::printf("receipts with family allowance %d, alimony %d, a loan %d, leave days %d\n",
              t.familyAllowance, t.alimony, t.loans, t.leaves);
  if (!sink.str().empty()) std::printf("messages:\n%s", sink.str().c_str());
  return 0;
}
