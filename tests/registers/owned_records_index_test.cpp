// The worker list of an employer through the sidecar column index of the
// worker file: the same lines as a scan of the file whatever became of the
// sidecar (stale, torn, of another version, deleted while the program runs),
// and the index read instead of the file when it is sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/sys/io_counters.h"
#include "registers/worker_lines.h"
#include "registers/worker_register.h"
#include "store/column_index.h"
#include "store/session.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

constexpr char kSidecar[] = "F16R0.DAT.tvx";
constexpr int64_t kAlwaysSettled = -3'600'000'000'000;  // an hour back: only the stamp decides

std::string Worker(const std::string& code, const std::string& employer) {
  return test::BuildRecord(WorkerRegister(), {{0, code}, {1, "TRAB " + code}, {66, employer}});
}

class OwnedRecordsIndexTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::string workers;
    for (int n = 1; n <= 40; ++n)
      workers += Worker(std::to_string(10000 + n), n % 4 == 1 ? "00001" : "00002");
    test::WriteFileBytes(kWorkerFile, workers);
    s_.selectedEmployer = "00001";
    SetIndexSettleTime(kAlwaysSettled);
  }
  void TearDown() override {
    SetIndexSettleTime(2'000'000'000);
    HeadlessTest::TearDown();
  }
  std::vector<std::string> Lines() { return WorkerLines(s_, ""); }
  // The lines a scan gives, the sidecar out of the way and put back.
  std::vector<std::string> ScannedLines() {
    const std::string sidecar = test::FileBytes(kSidecar);
    std::filesystem::remove(kSidecar);
    SetIndexSettleTime(2'000'000'000);  // no sidecar written for this scan
    std::vector<std::string> lines = Lines();
    SetIndexSettleTime(kAlwaysSettled);
    if (!sidecar.empty()) test::WriteFileBytes(kSidecar, sidecar);
    return lines;
  }
  Session s_;
};

TEST_F(OwnedRecordsIndexTest, ListReadsTheIndexAndTheEmployersRecordsAlone) {
  const std::vector<std::string> scanned = Lines();  // scans and writes the sidecar
  ASSERT_EQ(scanned.size(), 10u);
  ASSERT_TRUE(std::filesystem::exists(kSidecar));
  const sys::IoCounters before = sys::ReadIoCounters();
  EXPECT_EQ(Lines(), scanned);
  const sys::IoCounters used = sys::ReadIoCounters() - before;
  EXPECT_LT(used.bytesRead, 11 * kWorkerRecordLength);  // 10 records and the sidecar
}

// Each way the sidecar can go wrong, then the list: the scan's lines, and
// a sound sidecar again afterwards.
TEST_F(OwnedRecordsIndexTest, ABadSidecarGivesTheSameLinesAsAScan) {
  const auto setBack = [](const std::function<void()>& change) {
    const auto modified = std::filesystem::last_write_time(kWorkerFile);
    change();
    std::filesystem::last_write_time(kWorkerFile, modified);
  };
  const struct {
    const char* name;
    std::function<void()> spoil;
  } cases[] = {
      {"a worker moved to the employer, same size, modification time set back",
       [&] {
         setBack([] {
           std::string bytes = test::FileBytes(kWorkerFile);
           bytes.replace(kWorkerRecordLength, kWorkerRecordLength, Worker("10002", "00001"));
           test::WriteFileBytes(kWorkerFile, bytes);
         });
       }},
      {"a worker appended",
       [] {
         test::WriteFileBytes(kWorkerFile, test::FileBytes(kWorkerFile) + Worker("20000", "00001"));
       }},
      {"a worker deleted",
       [] {
         std::string bytes = test::FileBytes(kWorkerFile);
         bytes[kWorkerRecordLength - 1] = '+';
         test::WriteFileBytes(kWorkerFile, bytes);
       }},
      {"the sidecar torn",
       [] {
         const std::string bytes = test::FileBytes(kSidecar);
         test::WriteFileBytes(kSidecar, bytes.substr(0, bytes.size() - 3));
       }},
      {"the sidecar of another version",
       [] {
         std::string bytes = test::FileBytes(kSidecar);
         bytes[3] = '9';
         test::WriteFileBytes(kSidecar, bytes);
       }},
      {"the sidecar of another file",
       [] { test::WriteFileBytes(kSidecar, "TVX1 2000 874 10 0 0 0 0 0\n"); }},
      {"the sidecar deleted", [] { std::filesystem::remove(kSidecar); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines();  // a sound sidecar
    ASSERT_TRUE(std::filesystem::exists(kSidecar));
    c.spoil();
    const std::vector<std::string> expected = ScannedLines();
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(Lines(), expected);  // from the sidecar written again
  }
}

// A record file changed a moment ago gets no sidecar: a file server's change
// times may be too coarse to tell a later change within the same tick.
TEST_F(OwnedRecordsIndexTest, NoSidecarForAFileChangedAMomentAgo) {
  SetIndexSettleTime(2'000'000'000);
  EXPECT_EQ(Lines().size(), 10u);
  EXPECT_FALSE(std::filesystem::exists(kSidecar));
  for (const auto& e : std::filesystem::directory_iterator("."))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos);  // nothing left behind
}

}  // namespace
}  // namespace tv
