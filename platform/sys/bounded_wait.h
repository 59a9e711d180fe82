#pragma once
// Bounded waits for a file that another process holds. The attempt is
// repeated after pauses that start at 0.1 ms and double up to 4 ms, until
// it succeeds or the time limit has passed; an attempt that succeeds at once
// costs no pause, and a lock let go is seen within a few milliseconds.
#include <functional>

namespace tv::sys {

// The longest wait for a busy file: the 20 pauses of 50 ms that the record
// store allows another workstation.
constexpr int kBusyWaitMs = 1000;

// True as soon as `attempt` returns true; false when it still failed once
// `limitMs` had passed since the first try (it is tried once more then).
bool RetryUntil(int limitMs, const std::function<bool()>& attempt);

}  // namespace tv::sys
