#include "store/record_scan.h"

#include <gtest/gtest.h>

#include "store/record_file.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

class RecordScanTest : public test::RecordStoreTest {};

// Records are read many at a time; each comes whole and numbered, across the
// blocks, and a torn last record is left out.
TEST_F(RecordScanTest, PassesEveryWholeRecordInOrderAcrossBlocks) {
  const int L = 997;  // not a divisor of any block size
  const long kCount = 700;
  std::string bytes;
  for (long i = 0; i < kCount; ++i) bytes += Record(L, "R" + std::to_string(i), i % 3 ? ' ' : '+');
  WriteFile("F.DAT", bytes + "torn");
  sys::File f = OpenForRead("F.DAT");
  long seen = 0, deleted = 0;
  ForEachRecord(f, L, [&](const char* record, long n) {
    EXPECT_EQ(n, seen);
    EXPECT_EQ(std::string(record, L), bytes.substr(static_cast<size_t>(n) * L, L)) << n;
    deleted += record[L - 1] == '+';
    ++seen;
    return true;
  });
  EXPECT_EQ(seen, kCount);
  EXPECT_EQ(deleted, (kCount + 2) / 3);

  sys::File again = OpenForRead("F.DAT");
  long upTo = 0;
  ForEachRecord(again, L, [&](const char*, long n) { return ++upTo, n < 9; });
  EXPECT_EQ(upTo, 10);
}

}  // namespace
}  // namespace tv
