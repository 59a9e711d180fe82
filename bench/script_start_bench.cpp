// Start-up of `tv0 --script` with a login-only script: the whole program,
// from process start to exit, in a fresh data folder (the first run creates
// the user and configuration files, the others find them).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/sys/process.h"

namespace {

void ScriptStart(benchmark::State& state) {
  char folder[] = "/tmp/tvbench.XXXXXX";
  if (!mkdtemp(folder) || chdir(folder) != 0) {
    state.SkipWithError("no scratch folder");
    return;
  }
  std::ofstream("login.tvs") << "login 000\ncommand 999\n";
  for (auto _ : state) {
    tv::sys::Process p = tv::sys::Process::Start(TV0_PATH, {"--script", "login.tvs"});
    tv::sys::ProcessStatus s = p.Wait(10000);
    if (s.state != tv::sys::ProcessStatus::Exited || s.code != 0) state.SkipWithError("tv0 failed");
  }
}
BENCHMARK(ScriptStart)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
