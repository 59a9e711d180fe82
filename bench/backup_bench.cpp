// Speed of the backup: the record files of a data folder packed by the zip
// library (what "Gravar" does) beside `zip -r -q` of the same folder in the
// same run, and the restore of that archive. The sample folders of 100 and
// 500 MB of record files are written once into TMPDIR/tv-backup-bench-<MB>
// and kept (remove them to have them written again); archives and restores
// go to a folder removed at the end.
//   BM_ZipCommand/MB  `zip -r -q` of the folder, process and all.
//   BM_Backup/MB      CompactZip of the same folder (the record-file masks,
//                     sub-folders included); vs_zip is its time over zip's,
//                     best run against best run (goal: at most 1.2), and
//                     cpu_vs_zip the same for the processor time (user and
//                     system) spent, which a busy machine does not blur.
//   BM_Restore/MB     ExtractZip of the library's archive into an empty
//                     folder (the archive is read through and checked first).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "admin/backup_zip.h"
#include "bench/child_process.h"
#include "bench/scratch_folder.h"
#include "platform/sys/folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecordLength = 2000;
constexpr int kFileMegabytes = 25;

// Fixed-width records as the program writes them: codes, names, dates and
// amounts in space-padded fields, different in every record.
std::string Record(long n) {
  static const char* const kNames[] = {"MARIA DA SILVA", "JOSE DOS SANTOS", "ANA PAULA SOUZA",
                                       "CARLOS OLIVEIRA", "FRANCISCA LIMA", "PEDRO ALVES"};
  char head[200];
  std::snprintf(head, sizeof head, "%06ld%-60s%02ld/%02ld/%04ld%15.2f%011ld%-40s", n % 1000000,
                kNames[n % 6], n % 28 + 1, n % 12 + 1, 1950 + n % 60,
                static_cast<double>(n * 7919 % 1000000) / 100.0, n * 104729 % 99999999999L,
                n % 3 ? "RUA DAS FLORES" : "AVENIDA BRASIL");
  std::string record(head);
  for (int field = 0; record.size() < kRecordLength - 20; ++field) {
    char value[24];
    std::snprintf(value, sizeof value, "%12.2f", static_cast<double>((n + field) * 31 % 500000) / 100);
    record += value;
    record.append(static_cast<size_t>(field * 13 % 40), ' ');
  }
  record.resize(kRecordLength - 1, ' ');
  return record + (n % 50 ? " " : "+");
}

// The sample folder of `megabytes`: files of 25 MB, some in period folders.
const std::string& SampleFolder(int megabytes) {
  static std::map<int, std::string> folders;
  std::string& folder = folders[megabytes];
  if (!folder.empty()) return folder;
  folder = tv::sys::TempFolder() + "/tv-backup-bench-" + std::to_string(megabytes);
  if (fs::exists(folder + "/done")) return folder;
  fs::create_directories(folder + "/R61");
  long n = 0;
  const long perFile = kFileMegabytes * 1000000L / kRecordLength;
  for (int file = 0; file < megabytes / kFileMegabytes; ++file) {
    std::string name = file % 4 == 3 ? "R61/2025" + std::to_string(10 + file % 3) + ".DAT"
                                     : "F" + std::to_string(10 + file) + "R0.DAT";
    FILE* out = std::fopen((folder + "/" + name).c_str(), "wb");
    for (long i = 0; i < perFile; ++i) std::fputs(Record(n++).c_str(), out);
    std::fclose(out);
  }
  std::fclose(std::fopen((folder + "/done").c_str(), "wb"));  // the marker is packed by zip only
  return folder;
}

struct Best {
  double wall = 1e9, cpu = 1e9;  // seconds
};
std::map<int, Best> zipBest;  // by size

// Processor seconds (user and system) of this process or of its ended children.
double CpuSeconds(int who) {
  struct rusage usage;
  ::getrusage(who, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bench::ScratchFolder& Output() {
  static bench::ScratchFolder output("tv-backup-bench-out");
  return output;
}

void BM_ZipCommand(benchmark::State& state) {
  const int megabytes = static_cast<int>(state.range(0));
  const std::string folder = SampleFolder(megabytes);
  const std::string zip = Output().path() + "/zip-r.zip";
  std::string previous = fs::current_path().string();
  fs::current_path(folder);
  Best best;
  for (auto _ : state) {
    fs::remove(zip);
    double cpu = CpuSeconds(RUSAGE_CHILDREN);
    double ms = bench::RunTimedMs("zip", {"-r", "-q", zip, "."});
    if (ms < 0) state.SkipWithError("zip failed");
    state.SetIterationTime(ms / 1000);
    best.wall = std::min(best.wall, ms / 1000);
    best.cpu = std::min(best.cpu, CpuSeconds(RUSAGE_CHILDREN) - cpu);
  }
  fs::current_path(previous);
  zipBest[megabytes] = best;
  state.counters["MB/s"] = megabytes / best.wall;
}

void BM_Backup(benchmark::State& state) {
  const int megabytes = static_cast<int>(state.range(0));
  const std::string folder = SampleFolder(megabytes);
  const std::string zip = Output().path() + "/Tavu" + std::to_string(megabytes) + ".zip";
  Best best;
  for (auto _ : state) {
    double cpu = CpuSeconds(RUSAGE_SELF);
    auto start = bench::Clock::now();
    if (!tv::CompactZip(nullptr, zip, folder, tv::kRecordFileMasks, true)) {
      state.SkipWithError("CompactZip failed");
    }
    double seconds = bench::Ms(start, bench::Clock::now()) / 1000;
    state.SetIterationTime(seconds);
    best.wall = std::min(best.wall, seconds);
    best.cpu = std::min(best.cpu, CpuSeconds(RUSAGE_SELF) - cpu);
  }
  state.counters["MB/s"] = megabytes / best.wall;
  if (zipBest.count(megabytes)) {
    state.counters["vs_zip"] = best.wall / zipBest[megabytes].wall;
    state.counters["cpu_vs_zip"] = best.cpu / zipBest[megabytes].cpu;
  }
}

void BM_Restore(benchmark::State& state) {
  const int megabytes = static_cast<int>(state.range(0));
  const std::string zip = Output().path() + "/Tavu" + std::to_string(megabytes) + ".zip";
  const std::string target = Output().path() + "/restored";
  if (!fs::exists(zip)) tv::CompactZip(nullptr, zip, SampleFolder(megabytes), tv::kRecordFileMasks, true);
  for (auto _ : state) {
    fs::remove_all(target);
    auto start = bench::Clock::now();
    if (!tv::ExtractZip(nullptr, zip, target)) state.SkipWithError("ExtractZip failed");
    state.SetIterationTime(bench::Ms(start, bench::Clock::now()) / 1000);
  }
  fs::remove_all(target);
  state.counters["MB/s"] = benchmark::Counter(megabytes * state.iterations(), benchmark::Counter::kIsRate);
}

// One size per run keeps the zip figure next to the library's: the folder
// size in MB is the argument.
#define TV_BACKUP_SIZES ->Arg(100)->Arg(500)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond)
BENCHMARK(BM_ZipCommand) TV_BACKUP_SIZES;
BENCHMARK(BM_Backup) TV_BACKUP_SIZES;
BENCHMARK(BM_Restore) TV_BACKUP_SIZES;

}  // namespace
