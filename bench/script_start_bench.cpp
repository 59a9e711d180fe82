// Start-up of `tv0 --script` with a login-only script: the whole program,
// from before its process is started to its exit, by the wall clock, in a
// fresh data folder (the first run creates the user and configuration
// files, the others find them). The folder is removed at the end.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/child_process.h"
#include "bench/scratch_folder.h"

namespace {

void ScriptStart(benchmark::State& state) {
  bench::ScratchFolder folder("tv-script-bench");
  if (!folder.ok() || !folder.Enter()) {
    state.SkipWithError("no scratch folder");
    return;
  }
  std::ofstream("login.tvs") << "login 000\ncommand 999\n";
  for (auto _ : state) {
    const double ms = bench::RunTimedMs(TV0_PATH, {"--script", "login.tvs"});
    if (ms < 0) {
      state.SkipWithError("tv0 failed");
      break;
    }
    state.SetIterationTime(ms * 1e-3);
  }
}
BENCHMARK(ScriptStart)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
