// Speed of the record store on files of 100,000 records, each figure beside
// `cat` of the same file (both from the page cache). The sample files are
// written once into TMPDIR/tv-record-bench and kept; what the appends write
// goes to a folder removed at the end.
//   BM_FindRecordFullScan  FindRecord visiting every record (a code no record
//                          holds) of the worker file (L = 2000); vs_cat is
//                          its speed over cat's, best run against best run.
//   BM_SequentialRead      the same file read in 128 KiB blocks in process.
//   BM_Cat                 /bin/cat of the file to /dev/null, process and all.
//   BM_ListLines           the employer list (code, name, record number) of
//                          an employer file of 100,000 records (L = 1000);
//                          vs_cat as above (target: at least 0.5).
//   BM_AppendRecords       SaveData of 100,000 new records, no reuse.
//   BM_AppendWithReuse/N/D what a register dialog's "Novo" does, SaveData
//                          mode 1 reuse 1, 20 times on a file of N records:
//                          with D = 0 none deleted (the search, then the
//                          append at the end), with D = 1 twenty deleted
//                          places spread over the file, each taken in turn.
//   BM_AppendProcesses/P/R P processes appending at once to one file
//                          (R: reuse); every record is checked afterwards.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/scratch_folder.h"
#include "platform/sys/file.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "shell/employer_lookup.h"
#include "store/record_data.h"
#include "store/record_file.h"
#include "store/record_search.h"
#include "store/session.h"

namespace {

constexpr long kRecords = 100000;
constexpr int kWorkerL = 2000;
constexpr int kEmployerL = 1000;
constexpr const char* kMissingCode = "999999";  // codes run 000001 to 100000

// The sample files, written once and kept between runs (remove the folder
// to have them written again).
const std::string& DataFolder() {
  static const std::string folder = [] {
    std::string f = tv::sys::TempFolder() + "/tv-record-bench";
    tv::sys::MakeFolder(f);
    return f;
  }();
  return folder;
}

// The files the appends write, removed at the end of the run.
const std::string& ScratchPath() {
  static bench::ScratchFolder folder("tv-append-bench");
  return folder.path();
}

// Writes `path` as `count` records of length L, record n being `fill(n,
// record)` on spaces.
template <class Fill>
void WriteFile(const std::string& path, long count, int L, Fill fill) {
  tv::sys::File f = tv::sys::File::OpenTruncate(path);
  std::string record;
  for (long n = 0; n < count; ++n) {
    record.assign(L, ' ');
    fill(n, record);
    f.Write(record);
  }
  f.Close();
}

// A sample file of the data folder, written unless a run before left it
// whole (its size and its last record as `fill` makes them).
template <class Fill>
std::string SampleFile(const std::string& name, long count, int L, Fill fill) {
  std::string path = DataFolder() + "/" + name;
  std::string last(L, ' '), stored(L, ' ');
  fill(count - 1, last);
  tv::sys::File f = tv::sys::File::OpenForRead(path);
  bool whole = f && tv::sys::FileSize(path) == static_cast<int64_t>(count) * L &&
               f.Seek(static_cast<int64_t>(count - 1) * L) &&
               f.Read(stored.data(), stored.size()) == stored.size() && stored == last;
  f.Close();
  if (!whole) WriteFile(path, count, L, fill);
  return path;
}

// A six-digit code in the 11-character code field.
void PutCode(long n, std::string& record) {
  char code[24];
  std::snprintf(code, sizeof code, "%06ld", n + 1);
  record.replace(0, 6, code);
}

// The worker file: code at offset 0, a name at 11, the employer key at 874.
const std::string& WorkerFile() {
  static const std::string path = SampleFile("F16R0.DAT", kRecords, kWorkerL, [](long n, auto& r) {
    PutCode(n, r);
    r.replace(11, 20, "TRABALHADOR DE TESTE");
    r.replace(874, 5, "00001");
  });
  return path;
}

// The employer file: code and a name with accented (single-byte) letters.
const std::string& EmployerFile() {
  static const std::string path =
      SampleFile("F00R0.DAT", kRecords, kEmployerL, [](long n, auto& r) {
        PutCode(n, r);
        r.replace(11, 32, "EMPRESA DE CONSTRU\xC7\xC3O E A\xC7O LTDA");
      });
  return path;
}

// Milliseconds of `cat path > /dev/null`, the best of five.
double CatMs(const std::string& path) {
  double best = -1;
  for (int i = 0; i < 5; ++i) {
    double ms = bench::RunTimedMs("cat", {path});
    if (ms >= 0 && (best < 0 || ms < best)) best = ms;
  }
  return best;
}

// Runs `body` once per iteration and reports bytes per second and, as
// vs_cat, its speed over cat's on the same file: the best run of each, so
// that a busy machine slows both alike.
template <class Body>
void RunAgainstCat(benchmark::State& state, const std::string& path, int64_t bytes, Body body) {
  const double catMs = CatMs(path);
  double bestMs = -1;
  for (auto _ : state) {
    const bench::Clock::time_point start = bench::Clock::now();
    body();
    const double ms = bench::Ms(start, bench::Clock::now());
    if (bestMs < 0 || ms < bestMs) bestMs = ms;
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["cat_ms"] = catMs;
  state.counters["best_ms"] = bestMs;
  if (catMs > 0 && bestMs > 0) state.counters["vs_cat"] = catMs / bestMs;
}

void BM_FindRecordFullScan(benchmark::State& state) {
  const std::string& path = WorkerFile();
  RunAgainstCat(state, path, kRecords * kWorkerL, [&] {
    tv::sys::File f = tv::sys::File::OpenForRead(path);
    long n = -1;
    if (tv::FindRecord(f, kWorkerL, -1, 1, {kMissingCode, 0, 11}, {"00001", 874, 10}, {}, n))
      state.SkipWithError("the missing code was found");
  });
}
BENCHMARK(BM_FindRecordFullScan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SequentialRead(benchmark::State& state) {
  const std::string& path = WorkerFile();
  std::vector<char> buffer(128 * 1024);  // what cat asks for at a time
  for (auto _ : state) {
    tv::sys::File f = tv::sys::File::OpenForRead(path);
    size_t total = 0;
    while (size_t got = f.Read(buffer.data(), buffer.size())) total += got;
    if (total != static_cast<size_t>(kRecords) * kWorkerL) state.SkipWithError("short file");
  }
  state.SetBytesProcessed(state.iterations() * kRecords * kWorkerL);
}
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Cat(benchmark::State& state) {
  const std::string& path = WorkerFile();
  for (auto _ : state) {
    double ms = bench::RunTimedMs("cat", {path});
    if (ms < 0) state.SkipWithError("cat failed");
    state.SetIterationTime(ms * 1e-3);
  }
  state.SetBytesProcessed(state.iterations() * kRecords * kWorkerL);
}
BENCHMARK(BM_Cat)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ListLines(benchmark::State& state) {
  const std::string& path = EmployerFile();
  std::filesystem::current_path(DataFolder());  // the list reads F00R0.DAT here
  tv::Session session;
  RunAgainstCat(state, path, kRecords * kEmployerL, [&] {
    if (tv::EmployerListLines(session, "").size() != kRecords)
      state.SkipWithError("not every record listed");
  });
}
BENCHMARK(BM_ListLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// A dialog of 20 edits 100 to 119 for records of 20 fields of 100 characters.
struct AppendDialog {
  AppendDialog() {
    std::string text = "DIALOG BENCH \"Bench\" 0 0 100 100\n";
    for (int i = 0; i < kFields; ++i) {
      std::string id = std::to_string(100 + i);
      text += "EDIT " + id + " \"campo " + id + " ação\" 0 0 10 10\n";
    }
    text += "END\n";
    tv::ui::TemplateError error;
    tv::ui::ParseTemplate(text, "bench.dlg", tpl, error);
    dialog = std::make_unique<tv::ui::Dialog>(tpl, nullptr, nullptr, 0);
  }
  static constexpr int kFields = 20;
  std::vector<int> widths = std::vector<int>(kFields, 100);
  tv::ui::DialogTemplate tpl;
  std::unique_ptr<tv::ui::Dialog> dialog;
};

bool Append(AppendDialog& a, const std::string& path, int reuse) {
  long n = -1;
  return tv::SaveData(*a.dialog, path, kWorkerL, a.widths, n, 1, reuse);
}

void BM_AppendRecords(benchmark::State& state) {
  AppendDialog a;
  std::string path = ScratchPath() + "/APPEND.DAT";
  for (auto _ : state) {
    state.PauseTiming();
    tv::sys::Remove(path);
    state.ResumeTiming();
    for (long i = 0; i < kRecords; ++i)
      if (!Append(a, path, 0)) state.SkipWithError("SaveData failed");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  tv::sys::Remove(path);
}
BENCHMARK(BM_AppendRecords)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_AppendWithReuse(benchmark::State& state) {
  constexpr int kAppends = 20;
  const long records = state.range(0);
  const bool deletedPlaces = state.range(1) != 0;  // kAppends of them, spread evenly
  const long every = records / kAppends;
  AppendDialog a;
  std::string path = ScratchPath() + "/REUSE.DAT";
  for (auto _ : state) {
    state.PauseTiming();
    WriteFile(path, records, kWorkerL, [&](long n, std::string& r) {
      PutCode(n, r);
      if (deletedPlaces && n % every == every / 2) r.back() = tv::kDeletedMark;
    });
    state.ResumeTiming();
    for (int i = 0; i < kAppends; ++i)
      if (!Append(a, path, 1)) state.SkipWithError("SaveData failed");
  }
  if (tv::sys::FileSize(path) != (records + (deletedPlaces ? 0 : kAppends)) * kWorkerL)
    state.SkipWithError("deleted places not reused as expected");
  state.SetItemsProcessed(state.iterations() * kAppends);
  tv::sys::Remove(path);
}
BENCHMARK(BM_AppendWithReuse)
    ->ArgsProduct({{1000, 10000, kRecords}, {0, 1}})
    ->ArgNames({"records", "deleted_places"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The number of records of the file whose first field names a child and a
// number, each once; -1 when a record is torn or repeated.
long IntactRecords(const std::string& path, int L) {
  tv::sys::File f = tv::sys::File::OpenForRead(path);
  std::string record(L, ' ');
  std::set<std::string> seen;
  while (f && f.Read(record.data(), record.size()) == record.size()) {
    if (record.compare(0, 5, "PROC ") != 0 || record.back() != ' ') return -1;
    if (!seen.insert(record.substr(0, 100)).second) return -1;
  }
  return static_cast<long>(seen.size());
}

void BM_AppendProcesses(benchmark::State& state) {
  const int processes = static_cast<int>(state.range(0));
  const int reuse = static_cast<int>(state.range(1));
  const int each = reuse ? 500 : 5000;
  AppendDialog a;
  std::string path = ScratchPath() + "/SHARED.DAT";
  long failures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tv::sys::Remove(path);
    state.ResumeTiming();
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
      pid_t pid = fork();
      if (pid == 0) {
        int failed = 0;
        for (int i = 0; i < each; ++i) {
          tv::ui::SetText(*a.dialog, 100, "PROC " + std::to_string(p) + " " + std::to_string(i));
          if (!Append(a, path, reuse)) ++failed;
        }
        _exit(failed > 0 ? 1 : 0);
      }
      children.push_back(pid);
    }
    for (pid_t pid : children)
      if (bench::WaitFor(pid) != 0) ++failures;
    state.PauseTiming();
    if (IntactRecords(path, kWorkerL) != static_cast<long>(processes) * each)
      state.SkipWithError("records lost, torn or repeated");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * processes * each);
  state.counters["failed_processes"] = static_cast<double>(failures);
  tv::sys::Remove(path);
}
BENCHMARK(BM_AppendProcesses)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"processes", "reuse"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
