// Speed of the SEFIP file: 200 employers with 20,000 workers in total (100
// each), every worker with a final receipt of 05/2025 and one in ten with a
// leave in the month; all employers chosen. Target: 5 s for the whole run,
// the receipt file read once. Prints the run and the file's size.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "bench/payroll_folder.h"
#include "bench/scratch_folder.h"
#include "efiles/sefip/sefip_writer.h"
#include "payroll/receipt/receipt_file.h"
#include "platform/ui/headless/headless_backend.h"
#include "registers/leave_register.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "tests/payroll/entry_builder.h"
#include "tests/payroll/worker_register_records.h"
#include "text/documents.h"

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;

int gEmployers = 200;
int gWorkersEach = 100;
const Date kCompetence{1, 5, 2025};

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// A valid PIS for worker n.
std::string Pis(int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "12%08d", n);
  return std::string(digits) + CheckDigit(digits, 9);
}

// A valid CNPJ for employer n.
std::string Cnpj(int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08d0001", 10000000 + n);
  std::string base = digits;
  base += CheckDigit(base, 9);
  return base + CheckDigit(base, 9);
}

void WriteDataFolder() {
  bench::WritePayrollFolder();
  std::string employers, workers, receipts, leaves;
  for (int e = 1; e <= gEmployers; ++e) {
    const std::string key = bench::WorkerCode(e);
    employers += test::BuildRecord(EmployerRegister(), {{0, key},
                                                        {1, "EMPREGADOR " + key},
                                                        {kEmployerDocument, Cnpj(e)},
                                                        {30, "1412601"},
                                                        {47, "515"}});
    for (int i = 0; i < gWorkersEach; ++i) {
      const int n = (e - 1) * gWorkersEach + i + 1;
      char code[16];
      std::snprintf(code, sizeof code, "%06d", n);
      workers +=
          test::BuildRecord(WorkerRegister(), {{kWorkerCode, code},
                                               {kWorkerName, std::string("TRABALHADOR ") + code},
                                               {19, Pis(n)},
                                               {kWorkerEmployer, key},
                                               {68, "01/01/2020"},
                                               {81, "101"}});
      StoredReceipt r;
      r.workerKey = code;
      r.baseSalary = 1600 + (n % 50) * 100;
      r.entries = {test::StoredEntry(kEarning, 1, "1", r.baseSalary),
                   test::StoredEntry(kDeduction, 500, "", r.baseSalary * 0.09)};
      receipts += ReceiptRecord(r);
      if (n % 10 == 3) leaves += test::LeaveRecord(code, "03", "05/05/2025", "30/05/2025");
    }
  }
  bench::WriteBytes(kEmployerFile, employers);
  bench::WriteBytes(kWorkerFile, workers);
  bench::WriteBytes(kLeaveFile, leaves);
  bench::WriteBytes(ReceiptFileName(kCompetence), receipts);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::atoi(argv[1]) > 0) gEmployers = std::atoi(argv[1]);
  std::ostringstream sink;
  ui::HeadlessBackend backend(sink);
  ui::SetBackend(&backend);
  resources::RegisterDialogs();
  bench::ScratchFolder folder("tv-sefip-bench");
  if (!folder.ok() || !folder.Enter()) return 1;
  auto start = Clock::now();
  WriteDataFolder();
  std::printf("data folder written in %.1f s (%d employers, %d workers)\n", Seconds(start),
              gEmployers, gEmployers * gWorkersEach);

  SefipRun run;
  run.competence = kCompetence;
  for (int e = 0; e < gEmployers; ++e) run.employers.push_back(e);
  SefipResult result;
  start = Clock::now();
  bool written = WriteSefipFile(nullptr, run, result);
  double seconds = Seconds(start);
  std::printf("SEFIP %s in %.2f s: %ld companies, %ld workers (target 5 s)\n",
              written ? "written" : "NOT written", seconds, result.companies, result.workers);
  if (!written) std::printf("%s\n", sink.str().c_str());
  return written ? 0 : 1;
}
