#include "payroll/table_override.h"

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "store/record_file.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Tabela";

// The first `size` bytes of the file, fewer when it is shorter or unreadable.
std::string ReadStart(const std::string& path, size_t size) {
  std::string text(size, ' ');
  sys::File file = OpenForRead(path);
  text.resize(file ? file.Read(text.data(), size) : 0);
  return text;
}

// Writes beside the file and renames over it, so a failed write never leaves
// half a row behind.
bool ReplaceFile(const std::string& path, const std::string& text) {
  const std::string target = sys::ResolveCase(path);
  const std::string staging = target + ".new";
  sys::File file = OpenTruncate(staging);
  if (!file) return false;
  file.Write(text);
  bool ok = file.Close();
  MakeWritable(target);
  ok = ok && sys::Rename(staging, target);
  if (!ok) sys::Remove(staging);
  return ok;
}

}  // namespace

OverrideFile OverrideFileOf(OverrideTable table) {
  switch (table) {
    case OverrideTable::kInss:
      return {"TAB2.DAT", 8};
    case OverrideTable::kFamilyAllowance:
      return {"TAB3.DAT", 5};
    case OverrideTable::kIrrf:
      break;
  }
  return {"TAB4.DAT", 16};
}

std::optional<std::string> FormatOverrideRow(const std::vector<double>& values) {
  std::string text;
  for (double value : values) {
    std::string field = FormatNumber(value, 2);
    if (field.size() > kOverrideFieldWidth) return std::nullopt;
    field.resize(kOverrideFieldWidth, ' ');
    text += field;
  }
  return text;
}

std::vector<double> ParseOverrideRow(const std::string& text, size_t count) {
  std::vector<double> values(count, 0.0);
  for (size_t i = 0; i < count && i * kOverrideFieldWidth < text.size(); ++i) {
    values[i] = ParseNumber(text.substr(i * kOverrideFieldWidth, kOverrideFieldWidth));
  }
  return values;
}

std::vector<double> ReadTableOverride(OverrideTable table) {
  const OverrideFile file = OverrideFileOf(table);
  return ParseOverrideRow(ReadStart(file.name, file.valueCount * kOverrideFieldWidth),
                          file.valueCount);
}

bool SaveTableOverride(ui::Window* owner, OverrideTable table, std::vector<double> values) {
  const OverrideFile file = OverrideFileOf(table);
  values.resize(file.valueCount, 0.0);
  const std::optional<std::string> row = FormatOverrideRow(values);
  if (!row) {
    ui::MessageBox(owner, "Valor grande demais para a tabela.", kCaption, ui::kIconError);
    return false;
  }
  if (!ReplaceFile(file.name, *row)) {
    ui::MessageBox(owner, "Erro ao abrir o arquivo.", kCaption, ui::kIconError);
    return false;
  }
  ui::MessageBox(owner, "Tabela gravada com sucesso.", kCaption, ui::kIconInformation);
  return true;
}

}  // namespace tv
