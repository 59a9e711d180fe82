// Speed of a termination: a worker with 30 years of service (admitted
// 01/03/1995, leaving 15/03/2025, dismissed without cause with indemnified
// notice) whose 30 years of monthly receipts and yearly vacations are
// stored beside those of 199 other workers. Target: 50 ms for the whole
// calculation (checks, receipt files, averages, thirteenth salary, vacation
// chain, notice and recalculation).
//
// Prints the time of the first calculation (files cold in the program) and
// the median and worst of 20 more.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "bench/payroll_folder.h"
#include "bench/scratch_folder.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/termination/calculate_termination.h"
#include "payroll/vacation/vacation_file.h"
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

constexpr int kWorkers = 200;  // worker 00001 is the one who leaves
constexpr int kFirstYear = 1995;
constexpr int kLastYear = 2025;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Writes the shared payroll folder, then 200 workers of employer 00001 all admitted 01/03/1995, of
// whom only worker 00001 gets a leaving date, cause and notice date.
void WriteDataFolder() {
  bench::WritePayrollFolder();

  std::string workers;
  for (int n = 1; n <= kWorkers; ++n) {
    workers +=
        test::BuildRecord(WorkerRegister(), {{kWorkerCode, bench::WorkerCode(n)},
                                             {kWorkerEmployer, "00001"},
                                             {kWorkerAdmissionDate, "01/03/1995"},
                                             {kWorkerVacationStart, "01/03/2024"},
                                             {kWorkerLeavingDate, n == 1 ? "15/03/2025" : ""},
                                             {kWorkerLeavingCause, n == 1 ? "02" : ""},
                                             {kWorkerNoticeOption, "2"},
                                             {kWorkerNoticeDate, n == 1 ? "15/03/2025" : ""},
                                             {81, "101"},
                                             {kWorkerSalaryType, "1"},
                                             {kWorkerBaseSalary, "3.000,00"}});
  }
  bench::WriteBytes(kWorkerFile, workers);

  // Receipts cover March 1995 to March 2025, one file per month holding all 200 workers: 10 months
  // of 1995, 348 of 1996 to 2024 and 3 of 2025, 361 files in all.
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    std::string vacations;
    for (int month = 1; month <= 12; ++month) {
      if (year == kFirstYear && month < 3) continue;
      if (year == kLastYear && month > 3) break;
      std::string file;
      for (int n = 1; n <= kWorkers; ++n) {
        StoredReceipt r;
        r.workerKey = bench::WorkerCode(n);
        // Paid on the 5th of the following month, with December rolling over: month 12 of 2000
        // gives 5/1/2001, month 3 of 1995 gives 5/4/1995.
        r.paymentDate = {5, month % 12 + 1, year + (month == 12)};
        r.baseSalary = 3000;
        r.entries = {StoredEntry(kEarning, 1, "30", 3000), StoredEntry(kEarning, 150, "10", 200),
                     StoredEntry(kDeduction, 500, "", 270), StoredEntry(kDeduction, 540, "", 80)};
        file += ReceiptRecord(r);
      }
      bench::WriteBytes(ReceiptFileName(Date{1, month, year}), file);
    }
    // 1995 gets no vacation file; from 1996 on, each year's file holds one record per worker for
    // the period from 1 March of the year before to 28 February, taken in July.
    if (year == kFirstYear) continue;
    for (int n = 1; n <= kWorkers; ++n) {
      VacationRecord v;
      v.workerKey = bench::WorkerCode(n);
      v.acquisitionStart = {1, 3, year - 1};
      v.acquisitionEnd = {28, 2, year};
      v.start = {1, 7, year};
      v.end = {30, 7, year};
      v.entries = {StoredEntry(kEarning, 356, "30", 3000), StoredEntry(kEarning, 357, "1/3", 1000)};
      vacations += VacationRecordBytes(v);
    }
    bench::WriteBytes(VacationFileName(year), vacations);
  }
}

// A fresh model and history each call keep runs independent; the clock covers only
// CalculateTermination, not the catalog or the setup.
double CalculateOnce(const PayItemCatalog& items, const TerminationSetup& setup) {
  ReceiptModel m;
  m.items = &items;
  ReceiptHistory history;
  const auto start = Clock::now();
  CalculateTermination(nullptr, m, history, setup);
  return Milliseconds(start);
}

}  // namespace

int main() {
  std::ostringstream sink;
  ui::HeadlessBackend backend(sink);
  ui::SetBackend(&backend);
  resources::RegisterDialogs();
  bench::ScratchFolder folder("tv-termination-bench");
  if (!folder.ok() || !folder.Enter()) return 1;
  WriteDataFolder();

  // The catalog is loaded once, outside every timed run.
  const PayItemCatalog items = LoadPayItemCatalog();
  TerminationSetup setup;
  // Record 0 of each file is the first one written: employer 00001 and worker 00001, the one who
  // leaves.
  setup.employerRecord = 0;
  if (!ReadWorkerFacts(0, setup.worker)) return 1;
  // The first run is kept apart as the cold case; the 20 that follow are the warm ones.
  const double first = CalculateOnce(items, setup);
  std::vector<double> runs;
  for (int i = 0; i < 20; ++i) runs.push_back(CalculateOnce(items, setup));
  // Sorted so that runs[10] of the 20 is the upper median and back() the worst.
  std::sort(runs.begin(), runs.end());
  std::printf("termination of a worker with 30 years of receipts (%d workers in each file):\n",
              kWorkers);
  std::printf("  first %.2f ms, median %.2f ms, worst %.2f ms of 20 (target 50 ms)\n", first,
              runs[runs.size() / 2], runs.back());
  // Messages the calculation sent to the headless backend are printed only when there were any.
  if (!sink.str().empty()) std::printf("messages:\n%s", sink.str().c_str());
  return 0;
}
