#include "platform/sys/bounded_wait.h"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace tv::sys {
namespace {

constexpr long kFirstPauseNs = 100 * 1000;
constexpr long kLongestPauseNs = 4 * 1000 * 1000;

void Pause(long ns) {
  struct timespec left = {0, ns};
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace

bool RetryUntil(int limitMs, const std::function<bool()>& attempt) {
  if (attempt()) return true;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
  for (long pause = kFirstPauseNs;; pause = std::min(pause * 2, kLongestPauseNs)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()).count();
    if (left <= 0) return attempt();
    Pause(std::min<long>(pause, static_cast<long>(left)));
    if (attempt()) return true;
  }
}

}  // namespace tv::sys
