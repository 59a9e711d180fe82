// Speed of the record store on a worker file of 100,000 records (L = 2000):
// FindRecord scanning the whole file against reading the same file
// sequentially like `cat` (both from the page cache), and appending records.
// Compare the bytes_per_second of BM_FindRecordFullScan and
// BM_SequentialRead; BM_AppendRecords reports records per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sys/file.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/dialog.h"
#include "store/record_data.h"
#include "store/record_file.h"
#include "store/record_search.h"

namespace {

constexpr int kL = 2000;
constexpr long kRecords = 100000;

std::string BenchFolder() {
  static const std::string folder = [] {
    std::string f = tv::sys::TempFolder() + "/tv-record-bench";
    tv::sys::MakeFolder(f);
    return f;
  }();
  return folder;
}

// The worker file, written once per run: code "%05ld" at offset 0, a name at
// offset 11, the employer key at offset 874, the rest spaces.
const std::string& WorkerFile() {
  static const std::string path = [] {
    std::string p = BenchFolder() + "/F16R0.DAT";
    if (tv::sys::FileSize(p) == static_cast<int64_t>(kRecords) * kL) return p;
    tv::sys::File f = tv::sys::File::OpenTruncate(p);
    std::string record(kL, ' ');
    for (long n = 0; n < kRecords; ++n) {
      char code[16];
      std::snprintf(code, sizeof code, "%05ld", n + 1);
      record.replace(0, 5, code);
      record.replace(11, 20, "TRABALHADOR DE TESTE");
      record.replace(874, 5, "00001");
      f.Write(record);
    }
    f.Close();
    return p;
  }();
  return path;
}

void BM_FindRecordFullScan(benchmark::State& state) {
  const std::string& path = WorkerFile();
  for (auto _ : state) {
    tv::sys::File f = tv::sys::File::OpenForRead(path);
    long n = -1;
    // A code no record holds: every record is visited.
    bool found = tv::FindRecord(f, kL, -1, 1, {"99999", 0, 11}, {"00001", 874, 10}, {}, n);
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(state.iterations() * kRecords * kL);
}
BENCHMARK(BM_FindRecordFullScan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SequentialRead(benchmark::State& state) {
  const std::string& path = WorkerFile();
  std::vector<char> buffer(128 * 1024);  // what cat asks for at a time
  for (auto _ : state) {
    tv::sys::File f = tv::sys::File::OpenForRead(path);
    size_t total = 0;
    while (size_t got = f.Read(buffer.data(), buffer.size())) total += got;
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(state.iterations() * kRecords * kL);
}
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// SaveData of new records (mode 1, no reuse) from a dialog of 20 fields of
// 100 characters.
void BM_AppendRecords(benchmark::State& state) {
  std::string templateText = "DIALOG BENCH \"Bench\" 0 0 100 100\n";
  std::vector<int> widths(20, 100);
  for (int i = 0; i < 20; ++i) {
    std::string id = std::to_string(100 + i);
    templateText += "EDIT " + id + " \"campo " + id + " ação\" 0 0 10 10\n";
  }
  templateText += "END\n";
  tv::ui::DialogTemplate tpl;
  tv::ui::TemplateError error;
  tv::ui::ParseTemplate(templateText, "bench.dlg", tpl, error);
  tv::ui::Dialog dialog(tpl, nullptr, nullptr, 0);
  std::string path = BenchFolder() + "/APPEND.DAT";
  for (auto _ : state) {
    state.PauseTiming();
    tv::sys::Remove(path);
    state.ResumeTiming();
    for (long i = 0; i < kRecords; ++i) {
      long n = -1;
      if (!tv::SaveData(dialog, path, kL, widths, n, 1, 0)) state.SkipWithError("SaveData failed");
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  tv::sys::Remove(path);
}
BENCHMARK(BM_AppendRecords)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
