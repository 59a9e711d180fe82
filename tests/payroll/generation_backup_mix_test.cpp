// Several processes on one data folder for a few seconds: generations of
// the month, vacations and terminations saved, against backups and
// restores. Every archive holds the month whole (all receipts or none of a
// run), every record file is whole at the end, every receipt generated
// before the first backup is still there, and so is every vacation and
// termination saved that no restore took back.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "admin/backup_set.h"
#include "admin/backup_zip.h"
#include "payroll/generator/generate_receipts.h"
#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt/save_receipt.h"
#include "payroll/stored_entries.h"
#include "payroll/termination/calculate_termination.h"
#include "payroll/vacation/save_vacation.h"
#include "payroll/vacation/vacation_file.h"
#include "payroll/vacation/vacation_pay.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "registers/employer_register.h"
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

std::string Key(int code) {
  char key[12];
  std::snprintf(key, sizeof key, "%05d", code);
  return key;
}

std::string Worker(int code) {
  const std::string key = Key(code);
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

// Workers of employer 00002 (record 1), out of the month's generation: the
// first kDocuments take a vacation each, the next kDocuments leave on
// 15/01/2025. Worker i of them has the code 101 + i, record kWorkers + i.
constexpr int kDocuments = 200;
constexpr int kFirstDocumentCode = 101;

std::string DocumentWorker(int i) {
  std::map<int, std::string> fields = {{kWorkerCode, Key(kFirstDocumentCode + i)},
                                       {kWorkerEmployer, "00002"},
                                       {81, "101"},
                                       {kWorkerSalaryType, "1"},
                                       {kWorkerBaseSalary, "3.000,00"}};
  if (i < kDocuments) {
    fields[kWorkerAdmissionDate] = "01/01/2024";
    fields[kWorkerVacationStart] = "01/01/2024";
  } else {
    fields[kWorkerAdmissionDate] = "15/11/2019";
    fields[kWorkerVacationStart] = "15/11/2024";
    fields[kWorkerLeavingDate] = "15/01/2025";
    fields[kWorkerLeavingCause] = "02";
    fields[kWorkerNoticeOption] = "2";
    fields[kWorkerNoticeDate] = "15/01/2025";
  }
  return test::BuildRecord(WorkerRegister(), fields);
}

long NextVacationNumber() {
  static long number = 0;
  return ++number;
}

long Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Public: the tests name its rounds.
class GenerationBackupMix : public test::PayrollFolderTest {
 public:
  void SetUp() override {
    PayrollFolderTest::SetUp();
    std::string workers;
    for (int i = 1; i <= kWorkers; ++i) workers += Worker(i);
    for (int i = 0; i < 2 * kDocuments; ++i) workers += DocumentWorker(i);
    test::WriteFileBytes(kWorkerFile, workers);
    test::WriteFileBytes("F00R0.DAT",
                         test::BuildRecord(EmployerRegister(), {{kEmployerCode, "00001"}}) +
                             test::BuildRecord(EmployerRegister(), {{kEmployerCode, "00002"}}));
    events_ = ::testing::TempDir() + "mix_events_" + std::to_string(::getpid());
    std::remove(events_.c_str());
    in_.competence = kMarch;
    in_.paymentDate = {5, 4, 2025};
    in_.employers = {{0, "00001"}};
    in_.existing = kDiscardExisting;
    ASSERT_TRUE(sys::MakeFolder(Folder() + "/tmp"));  // the restore's protection set
    ASSERT_EQ(GenerateReceipts(nullptr, in_, nullptr).generated, kWorkers);
  }

  void TearDown() override {
    std::remove(events_.c_str());
    PayrollFolderTest::TearDown();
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

  using Task = Round (GenerationBackupMix::*)();

  // A round of each task in turn.
  pid_t Workstation(std::chrono::steady_clock::time_point until, int pauseMs,
                    std::vector<Task> tasks) {
    size_t next = 0;
    return Child(until, pauseMs,
                 [this, tasks, next]() mutable { return (this->*tasks[next++ % tasks.size()])(); });
  }

  Round Generate() {
    GeneratorResult r = GenerateReceipts(nullptr, in_, nullptr);
    if (r.refused) return kBusy;
    return r.generated == kWorkers ? kDone : kBroke;
  }

  // 20 days from Monday 20/01/2025 and 10 of abono for 2024, for the next
  // vacation worker; its two receipts are January's and February's.
  Round SaveNextVacation() {
    if (vacations_ == kDocuments) return kBusy;
    VacationDraft d;
    d.target = {1, kWorkers + vacations_, Key(kFirstDocumentCode + vacations_), &items_};
    d.vacation.acquisitionStart = Date{1, 1, 2024};
    d.vacation.acquisitionEnd = Date{31, 12, 2024};
    d.vacation.start = Date{20, 1, 2025};
    d.vacation.end = Date{8, 2, 2025};
    d.vacation.abonoDays = 10;
    d.vacation.paymentDate = Date{18, 1, 2025};
    d.entitledDays = 30;
    d.document.items = &items_;
    d.document.context =
        ReadCalculationContext(1, d.target.workerRecord, Date{1, 1, 2025}, kVacationCalculation);
    EnterVacationPay(d.document, 3000, d.vacation.start, 20, 10);
    VacationSaveOptions options;
    options.nextNumber = NextVacationNumber;
    const long start = Now();
    if (SaveVacation(nullptr, d, options).outcome != VacationSaveOutcome::kSaved) return kBusy;
    Note('V', vacations_++, start);
    return kDone;
  }

  // The next leaving worker's termination, saved as January's final receipt.
  Round SaveNextTermination() {
    if (terminations_ == kDocuments) return kBusy;
    TerminationSetup setup;
    setup.employerRecord = 1;
    if (!ReadWorkerFacts(kWorkers + kDocuments + terminations_, setup.worker)) return kBusy;
    ReceiptModel m;
    m.items = &items_;
    ReceiptHistory history;
    if (CalculateTermination(nullptr, m, history, setup) != TerminationOutcome::kCalculated)
      return kBusy;
    if (m.paymentDate.Empty()) m.paymentDate = {25, 1, 2025};
    SaveReceiptOptions options;
    options.interactive = false;
    options.announce = false;
    const long start = Now();
    if (SaveReceipt(nullptr, m, options) != SaveOutcome::kSaved) return kBusy;
    Note('T', terminations_++, start);
    return kDone;
  }

  // One line of the events file: what was done, to which, from when to now.
  void Note(char what, int index, long start) {
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%c %d %ld %ld\n", what, index, start, Now());
    const int fd = ::open(events_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    if (::write(fd, line, n) != n) std::perror("events");
    ::close(fd);
  }

  // Workstations against a process that backs up and restores in turn.
  void Mix(const std::vector<std::vector<Task>>& workstations) {
    const std::string copies = Folder() + "/copies";
    const std::string month = "R61/202503.DAT";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(MixSeconds());
    std::vector<pid_t> children;
    // Workstations pause longer: between the runs of several of them the
    // folder must be free now and then for a backup to get in.
    for (const std::vector<Task>& tasks : workstations)
      children.push_back(Workstation(until, 100, tasks));
    bool restore = true;  // a backup first
    children.push_back(Child(until, 20, [&] {
      restore = !restore;
      const long start = Now();
      if (restore) {
        RestoreOutcome o =
            RestoreBackupSet(nullptr, 0, sys::CurrentFolder(), copies, Folder() + "/tmp", 1);
        if (o == RestoreOutcome::Busy) return kBusy;
        if (o != RestoreOutcome::Restored) return kBroke;
        Note('R', 0, start);
        return kDone;
      }
      if (!SaveBackupSet(nullptr, 0, sys::CurrentFolder(), copies, 1)) return kBusy;
      Note('B', 0, start);
      std::vector<ZipEntryInfo> entries;
      if (!ListZip(nullptr, BackupZipPath(copies, 1), entries)) return kBroke;
      for (const ZipEntryInfo& e : entries) {
        if (e.size % static_cast<uint64_t>(RecordLength(e.name)) != 0) return kBroke;
        if (e.name == month && e.size != static_cast<uint64_t>(kWorkers) * 701) return kBroke;
      }
      return kDone;
    }));
    for (size_t i = 0; i < children.size(); ++i) {
      const char* who = i + 1 < children.size() ? "a workstation" : "the backups and restores";
      int status = 0;
      ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
      EXPECT_TRUE(WIFEXITED(status)) << who << " stopped by signal " << WTERMSIG(status);
      EXPECT_EQ(WEXITSTATUS(status), 0)
          << "rounds of " << who << " that broke the rule (101: none got in)";
    }
    std::vector<std::string> files = {kWorkerFile, "F00R0.DAT", month};
    const bool documents = std::any_of(workstations.begin(), workstations.end(), [](auto& tasks) {
      return std::any_of(tasks.begin(), tasks.end(),
                         [](Task t) { return t != &GenerationBackupMix::Generate; });
    });
    if (documents)
      files.insert(files.end(), {ReceiptFileName(Date{1, 1, 2025}),
                                 ReceiptFileName(Date{1, 2, 2025}), VacationFileName(2025)});
    for (const std::string& file : files)
      EXPECT_EQ(sys::FileSize(file) % RecordLength(file), 0) << file;
    for (int i = 1; i <= kWorkers; ++i) {
      StoredReceipt r;
      bool found = false;
      ASSERT_TRUE(ReadReceipt(nullptr, kMarch, Key(i), kFinalReceipt, r, found));
      EXPECT_TRUE(found) << Key(i);
    }
    if (documents) ExpectSavedDocumentsPresent();
  }

  struct Event {
    char what = 0;
    int index = 0;
    long start = 0, end = 0;
  };

  // Replays the events: a save joins the folder, a backup copies what the
  // folder holds, a restore puts the last copy back. A save that overlaps a
  // backup or a restore may be in it or not, and is left out. Every save
  // the folder holds at the end must be found there.
  void ExpectSavedDocumentsPresent() {
    std::vector<Event> events, copies;
    std::ifstream in(events_);
    for (Event e; in >> e.what >> e.index >> e.start >> e.end;) {
      events.push_back(e);
      if (e.what == 'B' || e.what == 'R') copies.push_back(e);
    }
    auto uncertain = [&](const Event& save) {
      return std::any_of(copies.begin(), copies.end(),
                         [&](const Event& c) { return save.start < c.end && c.start < save.end; });
    };
    auto moment = [](const Event& e) { return e.what == 'B' ? e.start : e.end; };
    std::sort(events.begin(), events.end(),
              [&](const Event& a, const Event& b) { return moment(a) < moment(b); });
    std::set<std::pair<char, int>> folder, copy;
    int saves = 0;
    for (const Event& e : events) {
      if (e.what == 'B')
        copy = folder;
      else if (e.what == 'R')
        folder = copy;
      else if (!uncertain(e))
        folder.insert({e.what, e.index}), ++saves;
    }
    EXPECT_GT(saves, 0) << "no vacation or termination saved clear of the backups";
    for (const auto& [what, index] : folder) {
      if (what == 'V') {
        const std::string key = Key(kFirstDocumentCode + index);
        EXPECT_EQ(ReadWorkerVacations(key, 2024, 2026).size(), 1u) << "vacation of " << key;
        EXPECT_DOUBLE_EQ(Amount(Date{1, 1, 2025}, key, 356), 1200) << "January of " << key;
        EXPECT_DOUBLE_EQ(Amount(Date{1, 2, 2025}, key, 356), 800) << "February of " << key;
      } else {
        const std::string key = Key(kFirstDocumentCode + kDocuments + index);
        EXPECT_GT(Amount(Date{1, 1, 2025}, key, kNoticeByEmployerItem), 0)
            << "termination of " << key;
      }
    }
  }

  static double Amount(const Date& competence, const std::string& key, int code) {
    StoredReceipt r;
    bool found = false;
    if (!ReadReceipt(nullptr, competence, key, kFinalReceipt, r, found) || !found) return -1;
    for (const ReceiptEntry& e : r.entries)
      if (e.code == code) return e.amount;
    return 0;
  }

  std::string events_;
  int vacations_ = 0;
  int terminations_ = 0;
  GeneratorInput in_;
};

constexpr auto kGenerate = &GenerationBackupMix::Generate;
constexpr auto kVacation = &GenerationBackupMix::SaveNextVacation;
constexpr auto kTermination = &GenerationBackupMix::SaveNextTermination;

TEST_F(GenerationBackupMix, OneGenerationAgainstBackupsAndRestores) { Mix({{kGenerate}}); }

TEST_F(GenerationBackupMix, ThreeGenerationsAgainstBackupsAndRestores) {
  Mix({{kGenerate}, {kGenerate}, {kGenerate}});
}

// Two processes: one generates, saves vacations and terminations in turn.
TEST_F(GenerationBackupMix, DocumentsOfOneWorkstationAgainstBackupsAndRestores) {
  Mix({{kGenerate, kVacation, kTermination}});
}

// Four processes: a generation, vacations and terminations at once.
TEST_F(GenerationBackupMix, DocumentsOfThreeWorkstationsAgainstBackupsAndRestores) {
  Mix({{kGenerate}, {kVacation}, {kTermination}});
}

}  // namespace
}  // namespace tv
