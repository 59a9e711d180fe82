/*
 * Process-wide totals kept in three atomics that the Count functions increase and ReadIoCounters
 * copies; subtracting two copies gives the activity between them.
 */
#include "platform/sys/io_counters.h"

#include <atomic>

namespace tv::sys {
namespace {

std::atomic<int64_t> gOpens{0};
std::atomic<int64_t> gBytesRead{0};
std::atomic<int64_t> gListings{0};

}  // namespace

IoCounters ReadIoCounters() {
  // The three loads are separate, so one reading's fields may come from slightly different
  // moments.
  return {gOpens.load(std::memory_order_relaxed), gBytesRead.load(std::memory_order_relaxed),
          gListings.load(std::memory_order_relaxed)};
}

IoCounters operator-(const IoCounters& after, const IoCounters& before) {
  return {after.opens - before.opens, after.bytesRead - before.bytesRead,
          after.listings - before.listings};
}

void CountOpen() { gOpens.fetch_add(1, std::memory_order_relaxed); }
void CountBytesRead(int64_t bytes) { gBytesRead.fetch_add(bytes, std::memory_order_relaxed); }
void CountListing() { gListings.fetch_add(1, std::memory_order_relaxed); }

}  // namespace tv::sys
