// Faults a shared data folder meets, each injected: a workstation stopped
// inside the writer gate, a disk that fills during an append, a stop at
// each step of a compaction and in the middle of rewrites, and a record
// moved by another workstation between the user's choice and the delete.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "platform/sys/crash_point.h"
#include "platform/sys/file_attributes.h"
#include "platform/ui/controls.h"
#include "store/compaction.h"
#include "store/record_data.h"
#include "store/record_delete.h"
#include "store/record_file.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

constexpr int kL = 20;
constexpr int kWidths[] = {10, 9, 1};  // code, name, deletion mark
constexpr char kBusy[] = "[FileBusy] Sistema ocupado, tente novamente.";
constexpr char kMoved[] =
    "Este item foi alterado ou excluído em outra estação. Atualize a lista e tente novamente.";

class RecordFaultsTest : public test::RecordStoreTest {
 protected:
  // Live records holding these texts, in this order.
  static std::string These(std::initializer_list<const char*> texts) {
    std::string all;
    for (const char* t : texts) all += Record(kL, t);
    return all;
  }
};

// Runs `body` in a child process: its exit code, or minus the signal that
// ended it.
int InChild(const std::function<int()>& body) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A child that enters the writer gate of `path` and stops there, as a
// frozen workstation would; -1 when it did not get that far.
pid_t StoppedWriter(const std::string& path) {
  pid_t pid = ::fork();
  if (pid == 0) {
    sys::File f = OpenForUpdate(path);
    if (!f.EnterWriterGate()) ::_exit(1);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(pid, &status, WUNTRACED) != pid || !WIFSTOPPED(status)) return -1;
  return pid;
}

// Files of this process may grow to `bytes` at most while it lives: a write
// beyond fails with EFBIG, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(size_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    signal_ = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, signal_);
  }

 private:
  struct rlimit previous_;
  sighandler_t signal_;
};

TEST_F(RecordFaultsTest, AStoppedWriterMakesEveryWaitEndWithTheBusyMessage) {
  const std::string records = Records(kL, 3);
  WriteFile("F.DAT", records);
  pid_t stopped = StoppedWriter("F.DAT");
  ASSERT_GT(stopped, 0);
  ui::Dialog& d = RegisterDialog(3);
  ui::SetText(d, 100, "NOVO");
  const struct {
    const char* what;
    std::function<bool()> run;
  } cases[] = {
      {"append", [&] { long n = -1; return SaveData(d, "F.DAT", kL, kWidths, n, 1, 0); }},
      {"compaction", [&] { return DelItem1(&d, "F.DAT", 0, kL, 0, -1, 0, -1, ""); }},
      {"mark", [&] { return DelItem2A(&d, "F.DAT", 0, kL, 0, -1, 0); }},
      {"marks by key", [&] { return DeleteByKey(&d, "R0", "F.DAT", kL, 0, 3, true) > 0; }},
  };
  const auto started = std::chrono::steady_clock::now();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    size_t before = Boxes().size();
    EXPECT_FALSE(c.run());
    EXPECT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(LastBox(), kBusy);
  }
  // A bound far above the second each wait may last: no wait is endless.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
  EXPECT_EQ(ReadFile("F.DAT"), records);

  ::kill(stopped, SIGKILL);
  ::waitpid(stopped, nullptr, 0);
  long n = -1;
  EXPECT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 1, 0));
  EXPECT_EQ(n, 3);
}

TEST_F(RecordFaultsTest, AnAppendThatFindsTheDiskFullLeavesTheFileAsItWas) {
  // The torn tail is completed with spaces in the same write as the record.
  const std::string torn = Records(kL, 2) + "R2 cut";
  WriteFile("F.DAT", torn);
  ui::Dialog& d = RegisterDialog(3);
  ui::SetText(d, 100, "NOVO");
  const size_t padding = kL - 6;
  for (size_t room : {torn.size(), torn.size() + padding / 2, torn.size() + padding + kL / 2}) {
    SCOPED_TRACE(room);
    long n = -1;
    bool saved;
    {
      FileSizeLimit limit(room);
      saved = SaveData(d, "F.DAT", kL, kWidths, n, 1, 0);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(LastBox(), "[SaveData] Erro ao escrever no arquivo.");
    EXPECT_EQ(ReadFile("F.DAT"), torn);
  }
  long n = -1;
  ASSERT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 1, 0));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(ReadFile("F.DAT"), torn + std::string(padding, ' ') + Record(kL, "NOVO"));
}

TEST_F(RecordFaultsTest, AStopAtAnyStepOfACompactionLeavesEachRecordOnce) {
  for (const char* step : {"compaction-intent", "compaction-moved", "compaction-cut"}) {
    SCOPED_TRACE(step);
    WriteFile("F.DAT", Records(kL, 5));
    EXPECT_EQ(InChild([&] {
                sys::ArmCrashPoint(step);
                DelItem1(nullptr, "F.DAT", 1, kL, 0, -1, 0, -1, "");
                return 0;
              }),
              sys::kCrashExitCode);
    // The next workstation that opens the file finishes the compaction.
    EXPECT_FALSE(IsDeleted("F.DAT", 0, kL));
    EXPECT_EQ(ReadFile("F.DAT"), These({"R0", "R4", "R2", "R3"}));
    EXPECT_FALSE(sys::Exists("F.DAT.JNL"));
  }
  // An intent cut short: the move had not begun, the file stays whole.
  WriteFile("F.DAT", Records(kL, 5));
  WriteFile("F.DAT.JNL", "0000000020000000000100000");
  EXPECT_FALSE(IsDeleted("F.DAT", 0, kL));
  EXPECT_EQ(ReadFile("F.DAT"), Records(kL, 5));
  EXPECT_FALSE(sys::Exists("F.DAT.JNL"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RecordFaultsTest, ADeleteByNumberRefusesARecordAnotherWorkstationMoved) {
  // The user chose record 1 ("R1"). Another workstation, inside the writer
  // gate when the delete begins, compacts record 1 away: "R4" moves there.
  WriteFile("F.DAT", Records(kL, 5));
  int inside[2];
  ASSERT_EQ(::pipe(inside), 0);
  pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    sys::File f = OpenForUpdate("F.DAT");
    bool ok = f.EnterWriterGate();
    (void)!::write(inside[1], "x", 1);
    ::usleep(50 * 1000);
    std::string record(kL, ' ');
    ok = ok && CompactRecords(f, "F.DAT", 1, kL, record) && f.Close();
    ::_exit(ok ? 0 : 1);
  }
  char c;
  ASSERT_EQ(::read(inside[0], &c, 1), 1);
  EXPECT_FALSE(DelItem1(nullptr, "F.DAT", 1, kL, 0, -1, 0, -1, "", {"R1", 0, 3}));
  EXPECT_EQ(LastBox(), std::string("[DelItem1] ") + kMoved);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::close(inside[0]);
  ::close(inside[1]);

  const std::string after = These({"R0", "R4", "R2", "R3"});
  EXPECT_EQ(ReadFile("F.DAT"), after);
  // Marking goes by the key as well; a number beyond the end holds nothing.
  EXPECT_FALSE(DelItem2A(nullptr, "F.DAT", 1, kL, 0, -1, 0, {"R1", 0, 3}));
  EXPECT_EQ(LastBox(), std::string("[DelItem2A] ") + kMoved);
  EXPECT_FALSE(DelItem1(nullptr, "F.DAT", 4, kL, 0, -1, 0, -1, "", {"R4", 0, 3}));
  EXPECT_EQ(LastBox(), std::string("[DelItem1] ") + kMoved);
  EXPECT_EQ(ReadFile("F.DAT"), after);
  // Where the key is, the delete goes on (keys compare without case).
  EXPECT_TRUE(DelItem2A(nullptr, "F.DAT", 1, kL, 0, -1, 0, {"r4", 0, 3}));
  EXPECT_EQ(ReadFile("F.DAT"), These({"R0"}) + Record(kL, "R4", '+') + These({"R2", "R3"}));
}

TEST_F(RecordFaultsTest, RewritesKilledAtAnyMomentLeaveTheOldOrTheNewRecord) {
  WriteFile("F.DAT", Records(kL, 3));
  const std::string old = Record(kL, "R1"), a = Record(kL, std::string(19, 'A')),
                    b = Record(kL, std::string(19, 'B'));
  for (int round = 0; round < 10; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ui::Dialog& d = RegisterDialog(3);
      for (char fill = 'A';; fill = fill == 'A' ? 'B' : 'A') {
        ui::SetText(d, 100, std::string(10, fill));
        ui::SetText(d, 101, std::string(9, fill));
        long n = 1;
        SaveData(d, "F.DAT", kL, kWidths, n, 0, 0);
      }
    }
    ::usleep(static_cast<useconds_t>(2000 + 700 * round));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    const std::string r = RecordAt("F.DAT", kL, 1);
    EXPECT_TRUE(r == old || r == a || r == b) << r;
  }
  EXPECT_EQ(ReadFile("F.DAT").size(), 3u * kL);
}

}  // namespace
}  // namespace tv
