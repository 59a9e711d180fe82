// Several processes on one data folder for a few seconds: generations of
// the month against backups and restores. Every archive holds the month
// whole (all receipts or none of a run), every record file is whole at the
// end, and every receipt generated before the first backup is still there.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "admin/backup_set.h"
#include "admin/backup_zip.h"
#include "payroll/generator/generate_receipts.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/stored_entries.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "registers/worker_register.h"
#include "store/record_length.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/entry_builder.h"
#include "tests/payroll/payroll_folder.h"

namespace tv {
namespace {

constexpr int kWorkers = 20;
constexpr int kAdmission = 68;
const Date kMarch = test::Competence(2025, 3);

std::string Worker(int code) {
  char key[6];
  std::snprintf(key, sizeof key, "%05d", code);
  const std::string block =
      WriteEntries({2000, {test::StoredEntry(kEarning, 1, "1", 2000)}}).substr(0, 619);
  return test::BuildRecord(WorkerRegister(), {{kWorkerCode, key},
                                              {kWorkerName, std::string("TRABALHADOR ") + key},
                                              {kWorkerEmployer, "00001"},
                                              {kAdmission, "01/01/2020"},
                                              {kWorkerSalaryType, "1"},
                                              {kWorkerBaseSalary, block.substr(0, 18)},
                                              {kWorkerFixedEntries, block.substr(18)}});
}

// The seconds each mix runs: TV_MIX_SECONDS, 3 by default.
int MixSeconds() {
  const char* text = std::getenv("TV_MIX_SECONDS");
  return text && std::atoi(text) > 0 ? std::atoi(text) : 3;
}

class GenerationBackupMix : public test::PayrollFolderTest {
 protected:
  void SetUp() override {
    PayrollFolderTest::SetUp();
    std::string workers;
    for (int i = 1; i <= kWorkers; ++i) workers += Worker(i);
    test::WriteFileBytes(kWorkerFile, workers);
    in_.competence = kMarch;
    in_.paymentDate = {5, 4, 2025};
    in_.employers = {{0, "00001"}};
    in_.existing = kDiscardExisting;
    ASSERT_TRUE(sys::MakeFolder(Folder() + "/tmp"));  // the restore's protection set
    ASSERT_EQ(GenerateReceipts(nullptr, in_, nullptr).generated, kWorkers);
  }

  enum Round { kBroke, kBusy, kDone };

  // Runs `body` in a child until the deadline, a pause of `pauseMs` after
  // each round so that the others get in. Its exit status: the rounds that
  // broke the rule (at most 100), else 101 when no round got in at all.
  pid_t Child(std::chrono::steady_clock::time_point until, int pauseMs,
              const std::function<Round()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
      int broken = 0, done = 0;
      while (std::chrono::steady_clock::now() < until) {
        Round r = body();
        broken += r == kBroke ? 1 : 0;
        done += r == kDone ? 1 : 0;
        ::usleep(pauseMs * 1000);
      }
      ::_exit(broken > 0 ? std::min(broken, 100) : done == 0 ? 101 : 0);
    }
    return pid;
  }

  // Generations against a process that backs up and restores in turn.
  void Mix(int generators) {
    const std::string copies = Folder() + "/copies";
    const std::string month = "R61/202503.DAT";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(MixSeconds());
    std::vector<pid_t> children;
    for (int g = 0; g < generators; ++g) {
      // Generations pause longer: between the runs of several of them the
      // folder must be free now and then for a backup to get in.
      children.push_back(Child(until, 100, [&] {
        GeneratorResult r = GenerateReceipts(nullptr, in_, nullptr);
        if (r.refused) return kBusy;
        return r.generated == kWorkers ? kDone : kBroke;
      }));
    }
    bool restore = true;  // a backup first
    children.push_back(Child(until, 20, [&] {
      restore = !restore;
      if (restore) {
        RestoreOutcome o =
            RestoreBackupSet(nullptr, 0, sys::CurrentFolder(), copies, Folder() + "/tmp", 1);
        if (o == RestoreOutcome::Busy) return kBusy;
        return o == RestoreOutcome::Restored ? kDone : kBroke;
      }
      if (!SaveBackupSet(nullptr, 0, sys::CurrentFolder(), copies, 1)) return kBusy;
      std::vector<ZipEntryInfo> entries;
      if (!ListZip(nullptr, BackupZipPath(copies, 1), entries)) return kBroke;
      for (const ZipEntryInfo& e : entries) {
        if (e.size % static_cast<uint64_t>(RecordLength(e.name)) != 0) return kBroke;
        if (e.name == month && e.size != static_cast<uint64_t>(kWorkers) * 701) return kBroke;
      }
      return kDone;
    }));
    for (size_t i = 0; i < children.size(); ++i) {
      const char* who = i + 1 < children.size() ? "a generator" : "the backups and restores";
      int status = 0;
      ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
      EXPECT_TRUE(WIFEXITED(status)) << who << " stopped by signal " << WTERMSIG(status);
      EXPECT_EQ(WEXITSTATUS(status), 0) << "rounds of " << who << " that broke the rule (101: none got in)";
    }
    for (const std::string& file : {std::string(kWorkerFile), std::string("F00R0.DAT"), month}) {
      EXPECT_EQ(sys::FileSize(file) % RecordLength(file), 0) << file;
    }
    for (int i = 1; i <= kWorkers; ++i) {
      char key[6];
      std::snprintf(key, sizeof key, "%05d", i);
      StoredReceipt r;
      bool found = false;
      ASSERT_TRUE(ReadReceipt(nullptr, kMarch, key, kFinalReceipt, r, found));
      EXPECT_TRUE(found) << key;
    }
  }

  GeneratorInput in_;
};

TEST_F(GenerationBackupMix, OneGenerationAgainstBackupsAndRestores) { Mix(1); }

TEST_F(GenerationBackupMix, ThreeGenerationsAgainstBackupsAndRestores) { Mix(3); }

}  // namespace
}  // namespace tv
