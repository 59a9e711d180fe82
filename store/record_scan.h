#pragma once
// Reading a record file from its start in blocks of records: one read for
// many records instead of one a record, for lists and searches that look at
// every record.
#include <cstddef>
#include <string>

#include "platform/sys/file.h"

namespace tv {

// Calls fn(bytes, n) for every whole record of `file` from its current
// position, deleted ones included (their last byte is the deletion mark); n
// counts from 0. Stops early when fn returns false; an incomplete last record
// is not passed.
template <typename Fn>
void ForEachRecord(sys::File& file, int L, Fn fn) {
  if (!file || L <= 0) return;
  constexpr size_t kBlockBytes = 80 * 1024;
  const size_t perBlock = kBlockBytes / static_cast<size_t>(L) + 1;
  std::string block(perBlock * static_cast<size_t>(L), ' ');
  long n = 0;
  for (;;) {
    size_t got = file.Read(block.data(), block.size());
    size_t whole = got / static_cast<size_t>(L);
    for (size_t k = 0; k < whole; ++k, ++n)
      if (!fn(static_cast<const char*>(block.data() + k * L), n)) return;
    if (got < block.size()) return;
  }
}

}  // namespace tv
