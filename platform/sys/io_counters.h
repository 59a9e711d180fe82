#pragma once
// What this process asked of the file system through File and ListFolder:
// files opened, bytes read and folders listed. Benchmarks read it before
// and after an action; on a file server each open and listing is a round
// trip and each byte crosses the network.
#include <cstdint>

namespace tv::sys {

struct IoCounters {
  int64_t opens = 0;
  int64_t bytesRead = 0;
  int64_t listings = 0;
};

IoCounters ReadIoCounters();
// What happened between two readings.
IoCounters operator-(const IoCounters& after, const IoCounters& before);

void CountOpen();
void CountBytesRead(int64_t bytes);
void CountListing();

}  // namespace tv::sys
