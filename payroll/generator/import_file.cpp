#include "payroll/generator/import_file.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <regex>
#include <string_view>

#include "payroll/stored_entries.h"
#include "platform/sys/file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr size_t kWorkerKeyChars = 10;
constexpr size_t kAmountChars = 20;
constexpr int kImportFields = 4;
constexpr int kLoanItem = 676;  // one entry per loan: its reference tells them apart
// A file of entries for every worker of a large office stays far below it;
// anything bigger is not an entries file.
constexpr int64_t kMaxImportBytes = 64 * 1024 * 1024;
constexpr char kCaption[] = "Arquivo";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool AllDigits(const std::string& text) { return !text.empty() && DigitsOnly(text) == text; }

// An amount as the operator writes it: "1234", "1234,56", "1.234,56" or
// "1234.56", with an optional leading minus sign.
bool AmountText(const std::string& text) {
  static const std::regex shape(R"(-?((\d{1,3}(\.\d{3})+|\d+)(,\d{1,2})?|\d+\.\d{1,2}))");
  return std::regex_match(text, shape);
}

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ';') {
      fields.push_back(Trim(std::string(line.substr(start, i - start))));
      start = i + 1;
    }
  }
  return fields;
}

// The first control character of the line (a NUL, say) as "caractere de
// controle ...", "" when there is none. A tab is a blank.
std::string ControlCharacter(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c < 32 && c != '\t')
      return "caractere de controle (código " + std::to_string(c) + ") na coluna " +
             std::to_string(i + 1);
  }
  return "";
}

// The line as UTF-8: a line that is not UTF-8 was written in Latin-1.
std::string LineText(std::string_view line) {
  const std::string text(line);
  return ui::Utf8Encode(ui::Utf8Decode(text)) == text ? text : ui::Latin1ToUtf8(text);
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
  if (ui::Utf8Length(f[3]) > kAmountChars) return "valor com mais de 20 caracteres";
  if (!AmountText(f[3])) return "valor inválido \"" + f[3] + "\"";
  out.amount = ParseAmount(f[3], 2);
  if (out.amount < 0) return "valor negativo";
  if (out.amount > kMaxEntryAmount)
    return "valor acima do maior valor que um lançamento guarda (" +
           FormatNumber(kMaxEntryAmount, 2) + ")";
  out.workerKey = f[0];
  out.reference = f[2];
  return "";
}

// What tells two lines of one worker apart: the item, and for loans the
// reference too.
std::string EntryKey(const ImportLine& line) {
  return ImportWorkerKey(line.workerKey) + ";" + std::to_string(line.code) +
         (line.code == kLoanItem ? ";" + line.reference : "");
}

std::string DuplicateText(const ImportLine& line, int first) {
  char code[8];
  std::snprintf(code, sizeof code, "%03d", line.code);
  return "o trabalhador " + line.workerKey + " já tem a rubrica " + code +
         (line.code == kLoanItem ? " com a referência \"" + line.reference + "\"" : "") +
         " na linha " + std::to_string(first);
}

}  // namespace

bool ParseImportText(const std::string& text, const PayItemCatalog& items,
                     std::vector<ImportLine>& lines, std::string& error) {
  lines.clear();
  std::map<std::string, int> seen;  // EntryKey -> line number
  auto refuse = [&](int number, const std::string& problem) {
    lines.clear();
    error = "linha " + std::to_string(number) + ": " + problem + ".";
    return false;
  };
  if (std::string_view(text).substr(0, kBom.size()) == kBom)
    return refuse(1, "o arquivo começa com a marca BOM; grave-o sem ela");
  size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view raw(text.data() + start, end - start);
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string control = ControlCharacter(raw);
    if (!control.empty()) return refuse(number, control);
    const std::string line = LineText(raw);
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    ImportLine parsed;
    const std::string problem = ParseLine(line, items, parsed);
    if (!problem.empty()) return refuse(number, problem);
    parsed.line = number;
    const auto [it, added] = seen.emplace(EntryKey(parsed), number);
    if (!added) return refuse(number, DuplicateText(parsed, it->second));
    lines.push_back(std::move(parsed));
  }
  return true;
}

bool ReadImportFile(ui::Window* owner, const std::string& path, const PayItemCatalog& items,
                    std::vector<ImportLine>& lines) {
  lines.clear();
  sys::File in = sys::File::OpenRegularForRead(path);
  const int64_t size = in ? in.Size() : -1;
  std::string problem;
  if (!in && in.Error() == EISDIR) {
    problem = "O caminho " + path + " é uma pasta. Escolha um arquivo de lançamentos.";
  } else if (!in && in.Error() == EINVAL) {
    problem = "O caminho " + path + " não é um arquivo comum. Escolha um arquivo de lançamentos.";
  } else if (!in || size < 0) {
    problem = "Erro ao abrir o arquivo " + path + ".";
  } else if (size > kMaxImportBytes) {
    problem = "O arquivo " + path + " tem mais de 64 MB e não é um arquivo de lançamentos.";
  }
  std::string text;
  if (problem.empty()) {
    text.resize(static_cast<size_t>(size));
    if (in.Read(text.data(), text.size()) != text.size())
      problem = "Erro ao ler o arquivo " + path + ".";
  }
  if (!problem.empty()) {
    ui::MessageBox(owner, problem, kCaption, ui::kIconError);
    return false;
  }
  std::string error;
  if (ParseImportText(text, items, lines, error)) return true;
  ui::MessageBox(owner, "Arquivo " + path + ", " + error + "\n\nNenhum lançamento foi importado.",
                 kCaption, ui::kIconError);
  return false;
}

std::string ImportWorkerKey(const std::string& key) {
  return AllDigits(key) ? std::to_string(LeadingInteger(key)) : key;
}

bool SameWorker(const std::string& lineKey, const std::string& workerKey) {
  return ImportWorkerKey(lineKey) == ImportWorkerKey(workerKey);
}

}  // namespace tv
