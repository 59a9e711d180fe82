// Speed of the yearly files: 200 employers with 20,000 workers in total (100
// each), every worker with a final receipt in each month of 2025 and month
// 13. RAIS of all employers (target 10 s, each month file read once) and the
// DIRF of one employer (one declarant per file; the same 13 files read once).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "bench/files_office.h"
#include "bench/scratch_folder.h"
#include "efiles/dirf/dirf_writer.h"
#include "efiles/rais/rais_writer.h"
#include "efiles/rais/rais_year.h"
#include "platform/ui/headless/headless_backend.h"
#include "resources/resources.h"

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  int employers = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 200;
  const int workersEach = 100;
  std::ostringstream sink;
  ui::HeadlessBackend backend(sink);
  ui::SetBackend(&backend);
  resources::RegisterDialogs();
  bench::ScratchFolder folder("tv-yearly-files-bench");
  if (!folder.ok() || !folder.Enter()) return 1;
  auto start = Clock::now();
  bench::WriteFilesOffice(employers, workersEach, RaisCompetences(2025));
  std::printf("data folder written in %.1f s (%d employers, %d workers, 13 months)\n",
              Seconds(start), employers, employers * workersEach);

  RaisRun rais;
  rais.year = 2025;
  rais.inscription = "11222333000181";
  for (int e = 0; e < employers; ++e) rais.employers.push_back(e);
  RaisResult raisResult;
  start = Clock::now();
  bool written = WriteRaisFile(nullptr, rais, raisResult);
  std::printf("RAIS %s in %.2f s: %ld establishments, %ld relationships (target 10 s)\n",
              written ? "written" : "NOT written", Seconds(start), raisResult.establishments,
              raisResult.relationships);

  DirfRun dirf;
  dirf.year = 2025;
  dirf.employer = 0;
  DirfResult dirfResult;
  start = Clock::now();
  bool dirfWritten = WriteDirfFile(nullptr, dirf, dirfResult);
  std::printf("DIRF %s in %.2f s: %ld beneficiaries (target 10 s)\n",
              dirfWritten ? "written" : "NOT written", Seconds(start), dirfResult.beneficiaries);
  if (!written || !dirfWritten) std::printf("%s\n", sink.str().substr(0, 2000).c_str());
  return written && dirfWritten ? 0 : 1;
}
