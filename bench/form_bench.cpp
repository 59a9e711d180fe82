// The termination form (form 304, from D02.DEN) of 500 workers printed into
// one PDF through the built-in printer "PDF" (target: 10 s at most), and the
// form of one worker (target: 200 ms): time, file size and pages.
//
//   form_bench [FOLDER]   FOLDER keeps the PDF of the 500 workers
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "pdf_printing.h"
#include "platform/sys/file.h"
#include "print/templates/template_form.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "store/field_text.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Builds one fixed-width record: each field of def is padded to its width. Fields missing from
// values stay empty, and present ones pass through CleanFieldText first, so the record length is
// the sum of all widths.
std::string Record(const tv::RegisterDef& def, const std::map<int, std::string>& values) {
  std::string bytes;
  for (int i = 0; i < def.FieldCount(); ++i) {
    auto it = values.find(i);
    bytes += tv::PadField(it == values.end() ? "" : tv::CleanFieldText(it->second),
                          static_cast<size_t>(def.WidthOf(i)));
  }
  return bytes;
}

// OpenTruncate replaces both files, so every run starts from exactly one employer and the given
// number of workers, all tied to employer 00001.
void WriteRecords(int workers) {
  tv::sys::File e = tv::sys::File::OpenTruncate(tv::kEmployerFile);
  e.Write(Record(tv::EmployerRegister(), {{tv::kEmployerCode, "00001"},
                                          {tv::kEmployerName, "Padaria e Confeitaria Central Ltda"},
                                          {tv::kEmployerDocument, "11.222.333/0001-81"},
                                          {3, "Rua das Flores"},
                                          {9, "Recife"}}));
  e.Close();
  tv::sys::File w = tv::sys::File::OpenTruncate(tv::kWorkerFile);
  // Worker codes start at 10000, so 500 workers take the codes 10000 to 10499.
  for (int i = 0; i < workers; ++i)
    w.Write(Record(tv::WorkerRegister(),
                   {{tv::kWorkerCode, std::to_string(10000 + i)},
                    {tv::kWorkerName, "Trabalhador de Teste Número " + std::to_string(i)},
                    {18, "787.789.328-07"},
                    {tv::kWorkerEmployer, "00001"},
                    {tv::kWorkerAdmissionDate, "21/12/2021"},
                    {tv::kWorkerLeavingDate, "31/05/2025"},
                    {tv::kWorkerLeavingCause, "02"},
                    {tv::kWorkerBaseSalary, "2.500,00"}}));
  w.Close();
}

// The window of a termination: 12 earnings and 4 deductions.
std::string WindowText(int control) {
  if (control >= 601 && control < 613) return std::to_string(control) + " Verba rescisória";
  if (control >= 631 && control < 643) return "1.234,56";
  if (control >= 701 && control < 705) return std::to_string(control) + " Dedução";
  if (control >= 731 && control < 735) return "123,45";
  // A control outside every range above, other than 116, gets empty text.
  return control == 116 ? "31/05/2025" : "";
}

bool Measure(const char* what, const std::string& pdf, int workers) {
  tv::TemplateForm f;
  f.formId = 304;
  f.employerRecord = 0;
  // The workers are listed by index from 0 up to workers - 1, so the one-worker run uses only
  // index 0.
  for (int i = 0; i < workers; ++i) f.workers.push_back(i);
  f.windowText = WindowText;
  // The document name is the stem of the expected PDF, so ".../Rescisões.pdf" gives "Rescisões",
  // and the check below looks for that same path.
  f.documentName = fs::path(pdf).stem().string();
  auto start = Clock::now();
  bool ok = tv::PrintTemplateForm(nullptr, f);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // A true return is not enough on its own: the file must also exist where it is expected before
  // it is timed and sized.
  if (!ok || !fs::exists(pdf)) {
    std::cerr << what << ": nothing printed\n";
    return false;
  }
  std::printf("%-30s %8.3f s  %10ju bytes\n", what, seconds,
              static_cast<uintmax_t>(fs::file_size(pdf)));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::PdfPrinting printing("form_bench");
  if (!printing.ok()) return 1;
  // The records must be on disk before either Measure call, and both calls read the same 500
  // workers.
  WriteRecords(500);

  const std::string out = printing.Output();
  // The script is loaded once, before both measurements, and holds the same pair of lines twice.
  printing.backend().LoadText("choose 100 PDF\nclick 1\nchoose 100 PDF\nclick 1\n");
  bool ok = Measure("termination form, 500 workers", out + "Rescisões.pdf", 500);
  // Measure runs first, so the one-worker form is still timed when the 500-worker run failed, and
  // "&& ok" keeps the earlier failure.
  ok = Measure("termination form, 1 worker", out + "Rescisão.pdf", 1) && ok;
  if (!ok) std::cerr << printing.Messages();
  // The copy is tried whether or not the measurements succeeded; overwrite_existing replaces an
  // earlier copy in FOLDER.
  if (argc > 1)
    fs::copy_file(out + "Rescisões.pdf", fs::path(argv[1]) / "Rescisões.pdf",
                  fs::copy_options::overwrite_existing);
  return ok ? 0 : 1;
}
