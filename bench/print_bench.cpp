// The salary receipts of 1,000 workers printed into one PDF through the
// built-in printer "PDF" (target: 20 s at most), and 1,000 address labels:
// time, file size, pages and the fonts the file embeds (each once).
//
//   print_bench [FOLDER]   FOLDER keeps the two PDFs
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "pdf_printing.h"
#include "print/forms/label_sheet.h"
#include "print/forms/receipt_form.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

tv::ReceiptSheet Receipt(int worker) {
  tv::ReceiptSheet s;
  s.title = "Recibo de Salário";
  s.titleSuffix = " DE SALÁRIO";
  s.employerName = "Padaria e Confeitaria Central Ltda";
  s.employerAddress = "Rua das Flores 1200 Sala 3 - Boa Vista";
  s.employerCity = "Recife - PE";
  s.inscription = "CNPJ: 11.222.333/0001-81";
  s.competence = "03/2025";
  s.worker =
      std::to_string(10000 + worker) + " - Trabalhador de Teste Número " + std::to_string(worker);
  s.jobTitle = "Auxiliar de Produção";
  const char* items[] = {"Salário",
                         "Horas Extras 50%",
                         "Adicional Noturno",
                         "DSR s/ Extras",
                         "Salário Família",
                         "INSS",
                         "IRRF",
                         "Vale Transporte",
                         "Empréstimo eConsignado",
                         "Contribuição Sindical"};
  for (int i = 0; i < 10; ++i)
    s.lines.push_back({i < 5 ? 1 + i * 10 : 500 + i, items[i], i < 3 ? "10,00" : "",
                       100.0 + worker % 97 + i * 13.25, i >= 5});
  s.earnings = 3210.55;
  s.deductions = 987.12;
  s.net = 2223.43;
  s.baseSalary = 2800;
  s.inssBase = s.fgtsBase = s.irrfBase = 3210.55;
  s.fgts = 256.84;
  s.irrfBracket = 15;
  s.message = "Feliz aniversário aos nascidos em março.";
  return s;
}

// A line of the address label window: name, street, district, city and CEP
// at characters 0, 52, 93, 134 and 165.
std::string AddressLine(int worker) {
  auto field = [](std::string text, size_t width) {
    text.resize(width, ' ');  // the texts are plain ASCII
    return text;
  };
  return field("Trabalhador de Teste " + std::to_string(worker), 52) +
         field("Rua das Flores, " + std::to_string(100 + worker), 41) +
         field("Bairro da Boa Vista", 41) + field("Recife - PE", 31) + "50050-" +
         std::to_string(100 + worker % 900);
}

// Times one printing, then prints the file's size, pages and fonts.
template <typename Print>
bool Measure(const char* what, const std::string& pdf, Print print) {
  auto start = Clock::now();
  bool ok = print();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!ok || !fs::exists(pdf)) {
    std::cerr << what << ": nothing printed\n";
    return false;
  }
  std::string info = CommandOutput("pdfinfo '" + pdf + "' | grep Pages");
  std::string fonts = CommandOutput("pdffonts '" + pdf + "' | tail -n +3");
  std::printf("%-30s %8.2f s  %10ju bytes  %s", what, seconds,
              static_cast<uintmax_t>(fs::file_size(pdf)), info.c_str());
  std::printf("  fonts:\n%s", fonts.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::PdfPrinting printing("print_bench");
  if (!printing.ok()) return 1;

  std::vector<tv::ReceiptSheet> receipts;
  for (int i = 1; i <= 1000; ++i) receipts.push_back(Receipt(i));
  std::vector<std::string> labels;
  for (int i = 1; i <= 1000; ++i) labels.push_back(AddressLine(i));

  const std::string out = printing.Output();
  printing.backend().LoadText("choose 100 PDF\nclick 1\nchoose 100 PDF\nclick 1\n");
  bool ok = Measure("1,000 receipts (2,000 copies)", out + "Recibos.pdf",
                    [&] { return tv::PrintReceiptSheets(nullptr, receipts, {}, "Recibos.pdf"); });
  ok = Measure("1,000 address labels", out + "Etiquetas de Endereço.pdf",
               [&] { return tv::PrintAddressLabels(nullptr, labels, 1); }) &&
       ok;
  if (!ok) std::cerr << printing.Messages();
  if (argc > 1)
    for (const char* name : {"Recibos.pdf", "Etiquetas de Endereço.pdf"})
      fs::copy_file(out + name, fs::path(argv[1]) / name, fs::copy_options::overwrite_existing);
  return ok ? 0 : 1;
}
