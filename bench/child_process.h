#pragma once
// Programs the benchmarks start and time by the wall clock: posix_spawn and a
// blocking waitpid, so the time is the child's own and not a polling step.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to);

// Starts `program` (a path, or a name looked up in PATH) with `args`;
// `quiet` sends its standard output and error to /dev/null. -1 on failure.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, bool quiet);
// Waits for the child to end: its exit code, 128 + signal when killed, -1
// when it cannot be waited for.
int WaitFor(pid_t pid);
// Spawn and WaitFor: the wall-clock milliseconds from before the start to the
// end, or -1 when the child did not exit with 0.
double RunTimedMs(const std::string& program, const std::vector<std::string>& args);

}  // namespace bench
