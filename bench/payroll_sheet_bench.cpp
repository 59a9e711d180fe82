// Speed of the payroll sheet: 200 employers with 100 workers each (20,000
// workers in the shared files) and their final receipts of 03/2025, four
// entries each. Times the sheet of one employer (what the window waits for),
// the sheets of all 200 read together with their lines (target: 3 s), and
// the sheet of one employer holding all 20,000 workers. A number as argument changes the workers per employer.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/payroll_folder.h"
#include "bench/scratch_folder.h"
#include "efiles/sheet_accounting.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/sheet/sheet_sources.h"
#include "registers/worker_register.h"
#include "reports/payroll_sheet_lines.h"
#include "tests/payroll/entry_builder.h"

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;
using test::StoredEntry;

constexpr int kEmployers = 200;
const Date kMarch{1, 3, 2025};

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

std::string EmployerCode(int e) { return bench::WorkerCode(e); }

void WriteFolder(int perEmployer, bool oneEmployer) {
  bench::WritePayrollFolder();
  std::string employers, workers, receipts;
  for (int e = 1; e <= kEmployers; ++e)
    employers += test::BuildRecord(EmployerRegister(), {{kEmployerCode, EmployerCode(e)},
                                                        {kEmployerTaxClass, "99"},
                                                        {47, "515"},
                                                        {49, "0115"},
                                                        {34, "2"}});
  for (int n = 1; n <= kEmployers * perEmployer; ++n) {
    const std::string code = bench::WorkerCode(n);
    const int employer = oneEmployer ? 1 : (n - 1) / perEmployer + 1;
    workers += test::BuildRecord(WorkerRegister(), {{kWorkerCode, code},
                                                    {kWorkerName, "TRABALHADOR " + code},
                                                    {kWorkerEmployer, EmployerCode(employer)},
                                                    {81, n % 10 ? "101" : "103"}});
    const double salary = 1600 + (n % 50) * 100;
    StoredReceipt r;
    r.workerKey = code;
    r.baseSalary = salary;
    r.entries = {StoredEntry(kEarning, 1, "30", salary), StoredEntry(kDeduction, 500, "", salary * 0.09),
                 StoredEntry(kDeduction, 540, "", salary * 0.05), StoredEntry(kDeduction, 628, "", 90)};
    receipts += ReceiptRecord(r);
  }
  bench::WriteBytes(kEmployerFile, employers);
  bench::WriteBytes(kWorkerFile, workers);
  bench::WriteBytes(ReceiptFileName(kMarch), receipts);
}

// The sheet of employer record e with its lines and accounting list; the
// number of lines.
size_t Sheet(int e) {
  PayrollSheet sheet;
  if (!ReadPayrollSheet(nullptr, e - 1, EmployerCode(e), {kMarch}, sheet)) std::exit(1);
  std::vector<std::string> accounting;
  AddSheetToAccountingList(sheet, accounting);
  return PayrollSheetLines(sheet).size();
}

}  // namespace

int main(int argc, char** argv) {
  const int perEmployer = argc > 1 ? std::atoi(argv[1]) : 100;
  {
    bench::ScratchFolder folder("payroll_sheet_bench");
    WriteFolder(perEmployer, false);
    Clock::time_point start = Clock::now();
    size_t lines = Sheet(1);
    std::printf("one employer of %d workers: %.3f s, %zu lines\n", perEmployer, Seconds(start),
                lines);
    start = Clock::now();
    std::vector<SheetEmployer> employers;
    for (int e = 1; e <= kEmployers; ++e) employers.push_back({e - 1, EmployerCode(e)});
    std::vector<PayrollSheet> sheets;
    if (!ReadPayrollSheets(nullptr, employers, {kMarch}, sheets)) return 1;
    lines = 0;
    for (const PayrollSheet& sheet : sheets) lines += PayrollSheetLines(sheet).size();
    std::printf("%d employers, %d workers: %.3f s, %zu lines\n", kEmployers,
                kEmployers * perEmployer, Seconds(start), lines);
  }
  bench::ScratchFolder folder("payroll_sheet_bench");
  WriteFolder(perEmployer, true);
  const Clock::time_point start = Clock::now();
  const size_t lines = Sheet(1);
  std::printf("one employer of %d workers: %.3f s, %zu lines\n", kEmployers * perEmployer,
              Seconds(start), lines);
  return 0;
}
