// Speed of the receipt generator: the final receipts of 10,000 workers of
// one employer for 03/2025, with the twelve months before stored (each
// receipt with salary, INSS and IRRF), so that the averages and previous
// amounts read real files. Target: 10 s for the whole run.
//
// Prints the whole run, the time per worker, and where it goes: each part
// of the run timed again on its own over the same folder:
//   history    loading the 25 month files once (LoadReceiptHistory)
//   context    the calculation context of every worker (registers read)
//   fill       fixed pay items, thirteenth entries, carried net
//   recalc     RecalculateReceipt of every receipt
//   write      writing every receipt (the file's keys read once, then appends)
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "bench/scratch_folder.h"
#include "payroll/averages/thirteenth_salary.h"
#include "payroll/generator/generate_receipts.h"
#include "payroll/generator/worker_roster.h"
#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/previous_amounts.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_opening.h"
#include "platform/sys/file_attributes.h"
#include "platform/ui/headless/headless_backend.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "store/data_folder.h"
#include "tests/payroll/entry_builder.h"
#include "tests/registers/record_builder.h"

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;
using test::StoredEntry;

constexpr int kWorkers = 10000;
const Date kCompetence{1, 3, 2025};

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string WorkerCode(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", n);
  return text;
}

double Salary(int n) { return 1600 + (n % 50) * 100; }

void WriteDataFolder() {
  std::ifstream items(TV_SOURCE_DIR "/resources/data/F31R0.DA2", std::ios::binary);
  Write("F31R0.DAT", std::string(std::istreambuf_iterator<char>(items), {}));
  MakePeriodFolders();
  Write(kEmployerFile, test::BuildRecord(EmployerRegister(), {{0, "00001"}, {1, "EMPREGADOR"}}));

  std::string workers;
  for (int n = 1; n <= kWorkers; ++n) {
    const std::string block = WriteEntries({Salary(n), {StoredEntry(kEarning, 1, "1", Salary(n))}});
    workers += test::BuildRecord(WorkerRegister(), {{kWorkerCode, WorkerCode(n)},
                                                    {kWorkerName, "TRABALHADOR " + WorkerCode(n)},
                                                    {kWorkerEmployer, "00001"},
                                                    {68, "01/01/2020"},
                                                    {81, "101"},
                                                    {kWorkerSalaryType, "1"},
                                                    {kWorkerBaseSalary, block.substr(0, 18)},
                                                    {kWorkerFixedEntries, block.substr(18, 601)}});
  }
  Write(kWorkerFile, workers);

  for (int back = 1; back <= 12; ++back) {
    const Date month{1, (kCompetence.month - back + 23) % 12 + 1,
                     kCompetence.year - (back >= kCompetence.month ? 1 : 0)};
    std::string file;
    for (int n = 1; n <= kWorkers; ++n) {
      StoredReceipt r;
      r.workerKey = WorkerCode(n);
      r.paymentDate = {5, month.month % 12 + 1, month.year + (month.month == 12)};
      r.baseSalary = Salary(n);
      r.entries = {StoredEntry(kEarning, 1, "1", Salary(n)), StoredEntry(kDeduction, 500, "", Salary(n) * 0.09),
                   StoredEntry(kDeduction, 540, "", Salary(n) * 0.05)};
      file += ReceiptRecord(r);
    }
    Write(ReceiptFileName(month), file);
  }
}

struct Parts {
  double history = 0, context = 0, fill = 0, recalc = 0, write = 0;
};

// Each part of a run, timed apart over the same workers.
Parts TimeParts() {
  Parts t;
  const PayItemCatalog items = LoadPayItemCatalog();
  ReceiptHistory history;
  auto start = Clock::now();
  LoadReceiptHistory(nullptr, history, HistoryCompetences(kCompetence));
  t.history = Seconds(start);

  const std::vector<WorkerRow> workers = ReadEmployerWorkers("00001");
  std::vector<ReceiptModel> models(workers.size());
  start = Clock::now();
  for (size_t i = 0; i < workers.size(); ++i) {
    models[i].context = ReadCalculationContext(0, workers[i].record, kCompetence,
                                               kSalaryReceiptCalculation);
  }
  t.context = Seconds(start);

  start = Clock::now();
  for (size_t i = 0; i < workers.size(); ++i) {
    ReceiptModel& m = models[i];
    m.items = &items;
    m.history = &history;
    m.paymentDate = {5, 4, 2025};
    AddFixedEntries(m, workers[i].fixed.entries);
    ThirteenthEntries(m, 0, 0, 0, "");
    CarryPreviousNet(m);
  }
  t.fill = Seconds(start);

  start = Clock::now();
  for (ReceiptModel& m : models) RecalculateReceipt(m, kRecalculate);
  t.recalc = Seconds(start);

  std::remove(ReceiptFileName(kCompetence).c_str());
  start = Clock::now();
  ReceiptFileWriter writer(kCompetence);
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

int main() {
  std::ostringstream sink;
  ui::HeadlessBackend backend(sink);
  ui::SetBackend(&backend);
  resources::RegisterDialogs();
  bench::ScratchFolder folder("tv-generate-bench");
  if (!folder.ok() || !folder.Enter()) return 1;

  auto start = Clock::now();
  WriteDataFolder();
  std::printf("data folder written in %.1f s (%d workers, 12 months of receipts)\n", Seconds(start),
              kWorkers);

  GeneratorInput in;
  in.competence = kCompetence;
  in.paymentDate = {5, 4, 2025};
  in.employers = {{0, "00001"}};
  start = Clock::now();
  const GeneratorResult result = GenerateReceipts(nullptr, in, nullptr);
  const double whole = Seconds(start);
  std::printf("generated %d receipts (%d failed) in %.2f s: %.3f ms per worker (target 10 s)\n",
              result.generated, result.failed, whole, whole * 1000 / kWorkers);

  const Parts t = TimeParts();
  const double perWorker = 1000.0 / kWorkers;
  std::printf("where it goes (ms per worker):\n");
  std::printf("  history (25 month files, once)  %8.3f  (%.2f s in all)\n", t.history * perWorker,
              t.history);
  std::printf("  calculation context            %8.3f\n", t.context * perWorker);
  std::printf("  fixed items, 13th, carried net  %8.3f\n", t.fill * perWorker);
  std::printf("  recalculation                  %8.3f\n", t.recalc * perWorker);
  std::printf("  write (keys once, append)      %8.3f\n", t.write * perWorker);
  if (!sink.str().empty()) std::printf("messages:\n%s", sink.str().c_str());
  return 0;
}
