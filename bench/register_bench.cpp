// Speed of the registers with W workers over 50 employers (W = 1,000,
// 10,000 and 100,000; each worker with a dependant and a leave, every tenth
// with an internship), in a data folder written once per W into
// TMPDIR/tv-register-bench-W and kept (remove it to have it written again).
//   BM_WorkerList/W      the worker list of one employer (WorkerLines), as
//                        the list dialog fills it; target 100 ms at 10,000.
//   BM_SaveWorker/W      "Salvar" of a new worker in BOX201, the dialog run
//                        on the headless backend: its code check, the
//                        employer check, the search for a deleted place and
//                        the append; target 5 ms at 10,000.
//   BM_DeleteEmployer/W  deleting an employer without workers from its list:
//                        the branches and workers refusals, the mark, and
//                        the cascade over its banks, sectors, job titles,
//                        schedules, remembered paths and F39 records (the
//                        workers' internships among them); target 1 s at
//                        10,000.
// The growth from 1,000 to 100,000 is read off the three rows of each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/message_box.h"
#include "registers/dependant_register.h"
#include "registers/employer_dialog.h"
#include "registers/employer_register.h"
#include "registers/leave_register.h"
#include "registers/worker_dialog.h"
#include "registers/worker_lines.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "store/session.h"
#include "tests/registers/record_builder.h"

namespace {

constexpr int kEmployers = 50;
// Employers without workers that the deletion benchmark takes one by one.
constexpr int kSpareEmployers = 200;

std::string Code(long n) {
  char text[24];
  std::snprintf(text, sizeof text, "%05ld", n);
  return text;
}

void Append(std::ofstream& out, const std::string& bytes) { out.write(bytes.data(), bytes.size()); }

// Worker codes from 100001 on, so that the 5-digit codes of new workers are
// free.
std::string WorkerCode(long n) { return Code(100000 + n); }

// The employers and their own records, written afresh (a deletion run
// leaves some deleted), with the internships of every tenth worker in F39.
void WriteEmployers(long workers) {
  std::ofstream employers("F00R0.DAT", std::ios::binary), banks("F04R0.DAT", std::ios::binary),
      sectors("F07R0.DAT", std::ios::binary), titles("F35R0.DAT", std::ios::binary),
      schedules("F36R0.DAT", std::ios::binary), processes("F39.DAT", std::ios::binary);
  for (long e = 1; e <= kEmployers + kSpareEmployers; ++e) {
    const std::string key = Code(e);
    Append(employers,
           tv::test::BuildRecord(tv::EmployerRegister(), {{0, key}, {1, "EMPREGADOR " + key}}));
    Append(banks, tv::test::KeyedRecord(950, 938, "0" + key));
    Append(sectors, tv::test::KeyedRecord(809, 502, key));
    Append(titles, tv::test::KeyedRecord(250, 52, key));
    Append(schedules, tv::test::KeyedRecord(250, 52, key));
    Append(processes, tv::test::KeyedRecord(500, 0, "250" + key));
  }
  for (long n = 10; n <= workers; n += 10)
    Append(processes, tv::test::KeyedRecord(500, 0, "420" + WorkerCode(n)));
}

// The workers, a dependant and a leave of each.
void WriteWorkers(long workers) {
  std::ofstream w("F16R0.DAT", std::ios::binary), d("F13R1.DAT", std::ios::binary),
      l("F21R1.DAT", std::ios::binary);
  for (long n = 1; n <= workers; ++n) {
    const std::string key = WorkerCode(n);
    Append(w, tv::test::BuildRecord(tv::WorkerRegister(),
                                    {{0, key},
                                     {1, "TRABALHADOR " + key},
                                     {tv::kWorkerEmployer, Code(1 + n % kEmployers)},
                                     {tv::kWorkerSalaryType, "1"},
                                     {tv::kWorkerBaseSalary, "1.500,00"}}));
    Append(d, tv::test::BuildRecord(tv::DependantRegister(),
                                    {{0, "0"}, {1, "00001"}, {2, "FILHO"}, {36, key}}));
    Append(l, tv::test::BuildRecord(tv::LeaveRegister(),
                                    {{0, "100"}, {1, key}, {2, "000001"}, {3, "03"}}));
  }
}

// Enters the data folder of `workers` workers, written on first use; the
// worker file is cut back to its written workers.
bool EnterData(long workers) {
  const std::string folder =
      tv::sys::TempFolder() + "/tv-register-bench-" + std::to_string(workers);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::current_path(folder, ec);
  if (ec) return false;
  WriteEmployers(workers);
  if (!std::filesystem::exists("F16R0.DAT")) WriteWorkers(workers);
  std::filesystem::resize_file("F16R0.DAT", static_cast<uintmax_t>(workers) * 2000, ec);
  return !ec;
}

// The headless backend, its output thrown away, and the dialog templates.
tv::ui::HeadlessBackend& Backend() {
  static std::ostringstream sink;
  static tv::ui::HeadlessBackend* backend = [] {
    auto* b = new tv::ui::HeadlessBackend(sink);
    tv::ui::SetBackend(b);
    tv::resources::RegisterDialogs();
    return b;
  }();
  return *backend;
}

void BM_WorkerList(benchmark::State& state) {
  if (!EnterData(state.range(0))) return state.SkipWithError("no data folder");
  tv::Session s;
  s.selectedEmployer = Code(7);
  size_t lines = 0;
  for (auto _ : state) lines = tv::WorkerLines(s, "").size();
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WorkerList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SaveWorker(benchmark::State& state) {
  if (!EnterData(state.range(0))) return state.SkipWithError("no data folder");
  tv::ui::HeadlessBackend& backend = Backend();
  tv::Session s;
  s.selectedEmployer = Code(7);
  s.dialogMode = tv::kModeNew;
  long next = 0;
  for (auto _ : state) {
    backend.LoadText("set 100 " + Code(++next) + "\nset 101 \"NOVO TRABALHADOR\"\n" +
                     "set 214 1500\nclick 300\n");
    if (tv::OpenWorkerDialog(nullptr, s, nullptr) != 1)
      return state.SkipWithError("the worker was not saved");
  }
}
BENCHMARK(BM_SaveWorker)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

constexpr char kListTemplate[] =
    "DIALOG TLIST \"Excluir\" 0 0 100 100\nLISTBOX 400 \"\" 0 0 90 90\nLTEXT 150 \"\" 0 0 10 8\n"
    "END\n";

void BM_DeleteEmployer(benchmark::State& state) {
  if (!EnterData(state.range(0))) return state.SkipWithError("no data folder");
  tv::ui::HeadlessBackend& backend = Backend();
  tv::ui::DialogTemplate tpl;
  tv::ui::TemplateError err;
  tv::ui::ParseTemplate(kListTemplate, "bench.dlg", tpl, err);
  tv::ui::Dialog list(tpl, nullptr, nullptr, 0);
  tv::Session s;
  // The spare employers, from the last one still live downwards.
  long next = kEmployers + kSpareEmployers;
  for (auto _ : state) {
    if (next <= kEmployers) return state.SkipWithError("no spare employer left");
    state.PauseTiming();
    tv::ui::AddItem(list, 400, "line");
    backend.QueueAnswer(tv::ui::kAnswerYes);
    s.currentRecord = --next;
    state.ResumeTiming();
    if (!tv::DeleteEmployer(list, s, 0)) return state.SkipWithError("refused");
  }
}
BENCHMARK(BM_DeleteEmployer)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
