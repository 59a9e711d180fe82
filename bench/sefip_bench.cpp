// Speed of the SEFIP file: 200 employers with 20,000 workers in total (100
// each), every worker with a final receipt of 05/2025 and one in ten with a
// leave in the month; all employers chosen. Target: 5 s for the whole run,
// the receipt file read once. Prints the run and the file's size.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "bench/files_office.h"
#include "bench/scratch_folder.h"
#include "efiles/sefip/sefip_writer.h"
#include "platform/ui/headless/headless_backend.h"
#include "resources/resources.h"

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;

int gEmployers = 200;
int gWorkersEach = 100;
const Date kCompetence{1, 5, 2025};

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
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
  bench::WriteFilesOffice(gEmployers, gWorkersEach, {kCompetence});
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
