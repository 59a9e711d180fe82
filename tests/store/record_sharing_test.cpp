// Several processes on one record file at once, as workstations sharing a
// data folder: no record lost, none torn, every returned number right.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <vector>

#include "platform/ui/controls.h"
#include "store/field_text.h"
#include "store/record_data.h"
#include "store/record_file.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

constexpr int kL = 100;
constexpr int kWidths[] = {10, 10, 79, 1};  // writer, sequence, body, mark
constexpr int kProcesses = 4;
constexpr int kRecordsEach = 500;
constexpr int kDeletedPlaces = 8;

class RecordSharingTest : public test::RecordStoreTest {};

std::string Body(int writer, int seq) {
  std::string unit = "W" + std::to_string(writer) + "-" + std::to_string(seq) + ";";
  std::string body;
  while (body.size() + unit.size() <= 79) body += unit;
  return body;
}

// One writer: appends its records (reusing deleted places when it can),
// checks that each landed where it was told, and rewrites its first record
// after every append. Returns the process exit code.
int Writer(ui::Dialog& d, int writer) {
  long counterRecord = -1;
  for (int seq = 0; seq < kRecordsEach; ++seq) {
    ui::SetText(d, 100, "W" + std::to_string(writer));
    ui::SetText(d, 101, std::to_string(seq));
    ui::SetText(d, 102, Body(writer, seq));
    long n = -1;
    if (!SaveData(d, "SHARED.DAT", kL, kWidths, n, 1, 1)) return 1;
    ui::SetText(d, 101, "");
    if (!ReadData(d, "SHARED.DAT", kL, kWidths, n) || ui::GetText(d, 101) != std::to_string(seq) ||
        ui::GetText(d, 102) != Body(writer, seq)) {
      return 2;  // the record is not where SaveData said
    }
    if (counterRecord < 0) {
      counterRecord = n;
      continue;
    }
    ui::SetText(d, 100, "W" + std::to_string(writer));
    ui::SetText(d, 101, "0");
    ui::SetText(d, 102, Body(writer, 0).substr(0, 60) + "count=" + std::to_string(seq));
    long rewrite = counterRecord;
    if (!SaveData(d, "SHARED.DAT", kL, kWidths, rewrite, 0, 0)) return 3;
  }
  return 0;
}

TEST_F(RecordSharingTest, ConcurrentAppendsAndRewritesLoseNothing) {
  std::string initial;
  for (int i = 0; i < kDeletedPlaces; ++i) initial += Record(kL, "OLD", '+');
  WriteFile("SHARED.DAT", initial);
  int start[2];  // the writers start together when it closes
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int w = 0; w < kProcesses; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(start[1]);
      char c;
      (void)!::read(start[0], &c, 1);
      ui::Dialog& d = RegisterDialog(4);
      size_t before = Boxes().size();
      int code = Writer(d, w);
      ::_exit(code == 0 && Boxes().size() != before ? 4 : code);
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 save failed, 2 wrong number, 3 rewrite failed, 4 box";
  }

  std::string bytes = ReadFile("SHARED.DAT");
  ASSERT_EQ(bytes.size() % kL, 0u);
  ASSERT_EQ(bytes.size() / kL, static_cast<size_t>(kProcesses * kRecordsEach));
  std::map<std::string, int> seen;
  for (size_t at = 0; at < bytes.size(); at += kL) {
    std::string r = bytes.substr(at, kL);
    ASSERT_EQ(r.back(), ' ') << "a deleted place was left or a record torn at " << at / kL;
    int writer = std::stoi(r.substr(1, 9));
    int seq = std::stoi(r.substr(10, 10));
    std::string body = r.substr(20, 79);
    if (seq == 0) {
      std::string count = "count=" + std::to_string(kRecordsEach - 1);
      EXPECT_EQ(body, PadField(Body(writer, 0).substr(0, 60) + count, 79)) << at / kL;
    } else {
      EXPECT_EQ(body, PadField(Body(writer, seq), 79)) << at / kL;
    }
    ++seen[r.substr(0, 20)];
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kProcesses * kRecordsEach));
}

}  // namespace
}  // namespace tv
