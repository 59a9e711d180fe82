// An accounting office in one data folder: 200 employers, 20,000 workers
// spread over them, the twelve months before 03/2025 of receipts (salary,
// INSS and IRRF each). `office_bench E W` builds a smaller one (E employers,
// W workers). For each action, what it costs: wall time, files opened,
// bytes read and folders listed through the store's file layer, and the
// bytes the kernel counted for the whole process (rchar of /proc/self/io,
// which includes everything else that reads).
//   generate   the month for all employers in one run (GenerateReceipts)
//   save       "Salvar" of a new worker of employer 00007 in BOX201
//   list       the worker list of employer 00007 (WorkerLines), twice: the
//              first scans the worker file and writes its sidecar index,
//              the second reads the index and the employer's records
// On a file server every open and listing is a round trip and every byte
// crosses the network, so the counts matter more than the local times.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "bench/payroll_folder.h"
#include "bench/payroll_records.h"
#include "bench/scratch_folder.h"
#include "payroll/generator/generate_receipts.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_opening.h"
#include "platform/sys/io_counters.h"
#include "platform/ui/headless/headless_backend.h"
#include "registers/worker_dialog.h"
#include "registers/worker_lines.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "store/session.h"
#include "tests/payroll/entry_builder.h"

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;
using test::StoredEntry;

int gEmployers = 200;
int gWorkers = 20000;
const Date kCompetence{1, 3, 2025};

double Salary(int n) { return 1600 + (n % 50) * 100; }

// Employer of worker n: 1 to gEmployers in turn.
std::string EmployerOf(int n) { return bench::WorkerCode(1 + n % gEmployers); }

void WriteOffice() {
  bench::WritePayrollFolder();
  std::string employers;
  for (int e = 1; e <= gEmployers; ++e)
    employers += test::BuildRecord(
        EmployerRegister(), {{0, bench::WorkerCode(e)}, {1, "EMPREGADOR " + bench::WorkerCode(e)}});
  bench::WriteBytes(kEmployerFile, employers);

  std::string workers;
  for (int n = 1; n <= gWorkers; ++n)
    workers += bench::SalariedWorker(n, EmployerOf(n), Salary(n),
                                     {StoredEntry(kEarning, 1, "1", Salary(n))});
  bench::WriteBytes(kWorkerFile, workers);

  bench::WriteTwelveMonthsBefore(kCompetence, gWorkers, Salary);
}

// Bytes the kernel saw this process read, from /proc/self/io.
long long KernelBytesRead() {
  std::ifstream io("/proc/self/io");
  std::string name;
  long long value = 0;
  while (io >> name >> value)
    if (name == "rchar:") return value;
  return 0;
}

// Times `action` and prints what it cost.
template <typename Action>
void Measure(const char* name, Action action) {
  const long long kernelBefore = KernelBytesRead();
  const sys::IoCounters before = sys::ReadIoCounters();
  const auto start = Clock::now();
  const std::string what = action();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const sys::IoCounters used = sys::ReadIoCounters() - before;
  const long long kernel = KernelBytesRead() - kernelBefore;
  std::printf("%-9s %10.2f ms %9lld opens %12lld bytes read %7lld listings %12lld rchar  %s\n",
              name, ms, static_cast<long long>(used.opens), static_cast<long long>(used.bytesRead),
              static_cast<long long>(used.listings), kernel, what.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::atoi(argv[1]) > 0) gEmployers = std::atoi(argv[1]);
  if (argc > 2 && std::atoi(argv[2]) > 0) gWorkers = std::atoi(argv[2]);
  std::ostringstream sink;
  ui::HeadlessBackend backend(sink);
  ui::SetBackend(&backend);
  resources::RegisterDialogs();
  bench::ScratchFolder folder("tv-office-bench");
  if (!folder.ok() || !folder.Enter()) return 1;

  const auto start = Clock::now();
  WriteOffice();
  std::printf("office written in %.1f s: %d employers, %d workers, 12 months of receipts\n",
              std::chrono::duration<double>(Clock::now() - start).count(), gEmployers, gWorkers);

  Measure("generate", [] {
    GeneratorInput in;
    in.competence = kCompetence;
    in.paymentDate = ProposedPaymentDate(kCompetence, kFinalContent);
    for (int e = 1; e <= gEmployers; ++e) in.employers.push_back({e - 1, bench::WorkerCode(e)});
    const GeneratorResult r = GenerateReceipts(nullptr, in, nullptr);
    return std::to_string(r.generated) + " receipts, " + std::to_string(r.failed) + " failed";
  });

  Session s;
  s.selectedEmployer = bench::WorkerCode(7);
  s.dialogMode = kModeNew;
  Measure("save", [&] {
    backend.LoadText("set 100 99999\nset 101 \"NOVO TRABALHADOR\"\nset 214 1500\nclick 300\n");
    return OpenWorkerDialog(nullptr, s, nullptr) == 1 ? std::string("saved")
                                                      : std::string("NOT SAVED");
  });
  // The worker file must have been still for 2 s before its sidecar index
  // is written: the first list scans it and writes the index, the second
  // reads the index and the employer's records alone.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  Measure("list", [&] { return std::to_string(WorkerLines(s, "").size()) + " lines (scan)"; });
  Measure("list", [&] { return std::to_string(WorkerLines(s, "").size()) + " lines (index)"; });
  return 0;
}
