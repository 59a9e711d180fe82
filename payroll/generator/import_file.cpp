#include "payroll/generator/import_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr size_t kWorkerKeyChars = 10;
constexpr int kImportFields = 4;

bool AllDigits(const std::string& text) {
  return !text.empty() && DigitsOnly(text) == text;
}

// An amount: digits with at most the separators "." and ",", an optional
// leading minus sign.
bool AmountText(const std::string& text) {
  const std::string body = !text.empty() && text[0] == '-' ? text.substr(1) : text;
  return !body.empty() && body.find_first_not_of("0123456789.,") == std::string::npos &&
         body.find_first_of("0123456789") != std::string::npos;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ';')) fields.push_back(Trim(field));
  if (!line.empty() && line.back() == ';') fields.push_back("");
  return fields;
}

// The problem of one line, "" when it is sound.
std::string ParseLine(const std::string& line, const PayItemCatalog& items, ImportLine& out) {
  const std::vector<std::string> f = SplitFields(line);
  if (f.size() != kImportFields)
    return "a linha deve ter 4 campos separados por ponto e vírgula (trabalhador;rubrica;"
           "referência;valor)";
  if (f[0].empty() || ui::Utf8Length(f[0]) > kWorkerKeyChars)
    return "código do trabalhador vazio ou com mais de 10 caracteres";
  if (!AllDigits(f[1]) || f[1].size() > 3 || LeadingInteger(f[1]) < 1)
    return "código de rubrica inválido \"" + f[1] + "\"";
  out.code = static_cast<int>(LeadingInteger(f[1]));
  if (!items.count(out.code)) return "a rubrica " + f[1] + " não existe no cadastro de rubricas";
  if (ui::Utf8Length(f[2]) > kEntryReferenceChars) return "referência com mais de 6 caracteres";
  if (!AmountText(f[3])) return "valor inválido \"" + f[3] + "\"";
  out.amount = ParseAmount(f[3], 2);
  if (out.amount < 0) return "valor negativo";
  out.workerKey = f[0];
  out.reference = f[2];
  return "";
}

}  // namespace

bool ParseImportText(const std::string& text, const PayItemCatalog& items,
                     std::vector<ImportLine>& lines, std::string& error) {
  lines.clear();
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    ImportLine parsed;
    const std::string problem = ParseLine(line, items, parsed);
    if (!problem.empty()) {
      lines.clear();
      error = "linha " + std::to_string(number) + ": " + problem + ".";
      return false;
    }
    lines.push_back(std::move(parsed));
  }
  return true;
}

bool ReadImportFile(ui::Window* owner, const std::string& path, const PayItemCatalog& items,
                    std::vector<ImportLine>& lines) {
  lines.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ui::MessageBox(owner, "Erro ao abrir o arquivo " + path + ".", "Arquivo", ui::kIconError);
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  if (ParseImportText(text, items, lines, error)) return true;
  ui::MessageBox(owner, "Arquivo " + path + ", " + error + "\n\nNenhum lançamento foi importado.",
                 "Arquivo", ui::kIconError);
  return false;
}

bool SameWorker(const std::string& lineKey, const std::string& workerKey) {
  if (lineKey == workerKey) return true;
  return AllDigits(lineKey) && AllDigits(workerKey) &&
         LeadingInteger(lineKey) == LeadingInteger(workerKey);
}

}  // namespace tv
