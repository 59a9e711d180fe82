#include "admin/backup_contents.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "store/folder_walk.h"
#include "store/record_length.h"

namespace tv {
namespace {

constexpr uint64_t kMegabyte = 1 << 20;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> Parts(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; start < name.size(); start = end + 1) {
    end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    parts.push_back(name.substr(start, end - start));
  }
  return parts;
}

std::string NotABackup(const std::string& zipPath, const std::string& why) {
  return "O arquivo " + zipPath + " não é uma cópia de segurança deste programa.\n\n" + why;
}

std::string Megabytes(uint64_t bytes) { return std::to_string((bytes + kMegabyte - 1) / kMegabyte); }

// The fault of one entry's name, or "". `spellings` maps every path seen,
// in lower case, to the way it was written.
std::string NameFault(const ZipEntryInfo& e, std::map<std::string, std::string>& spellings) {
  const bool isFolder = e.name.back() == '/';
  const std::vector<std::string> parts = Parts(e.name);
  const size_t folders = isFolder ? parts.size() : parts.size() - 1;
  std::string path;
  for (size_t i = 0; i < parts.size(); ++i) {
    path += (i ? "/" : "") + parts[i];
    const bool folder = i < folders;
    if (folder && IsRecordFileName(parts[i])) return "A pasta " + path + " tem nome de arquivo de dados.";
    auto [it, added] = spellings.emplace(Lower(path), path);
    if (!added && it->second != path) {
      return it->second + " e " + path + " diferem só nas letras maiúsculas e minúsculas.";
    }
    if (!added && !folder) return path + " aparece duas vezes.";
  }
  if (folders > static_cast<size_t>(kMaxWalkDepth)) {
    return e.name + " passa da profundidade máxima de 6 níveis.";
  }
  if (!isFolder && !IsRecordFileName(parts.back())) return e.name + " não é um arquivo de dados.";
  return "";
}

}  // namespace

std::string BackupNamesFault(const std::vector<ZipEntryInfo>& entries) {
  std::map<std::string, std::string> spellings;
  for (const ZipEntryInfo& e : entries) {
    if (e.name.empty()) return "Ele contém um nome de arquivo vazio.";
    std::string fault = NameFault(e, spellings);
    if (!fault.empty()) return fault;
  }
  return "";
}

std::string BackupContentsFault(const std::vector<ZipEntryInfo>& entries,
                                const std::string& zipPath, int64_t freeBytes) {
  const std::string names = BackupNamesFault(entries);
  if (!names.empty()) return NotABackup(zipPath, names);
  bool registers = false;
  uint64_t total = 0;
  for (const ZipEntryInfo& e : entries) {
    if (e.name.back() == '/') continue;
    const int L = RecordLength(e.name);
    if (e.size % static_cast<uint64_t>(L) != 0) {
      return NotABackup(zipPath, e.name + " não tem registros inteiros de " + std::to_string(L) +
                                     " bytes.");
    }
    registers = registers || L > 1;
    if (e.size > kMaxEntrySize || (e.size > kRatioFloor && e.size / kMaxPackRatio > e.packedSize)) {
      return "O arquivo " + e.name + " do backup é grande demais para ser restaurado.";
    }
    total += e.size;
  }
  if (!registers) return NotABackup(zipPath, "Ele não contém os arquivos de dados do programa.");
  if (freeBytes >= 0 && total > static_cast<uint64_t>(freeBytes)) {
    return "Não há espaço em disco para restaurar o backup.\n\nO backup precisa de " +
           Megabytes(total) + " MB e há " + std::to_string(freeBytes / kMegabyte) + " MB livres.";
  }
  return "";
}

bool CheckSavedBackupNames(ui::Window* owner, const std::string& zipPath) {
  std::vector<ZipEntryInfo> entries;
  if (!ListZip(owner, zipPath, entries)) return false;
  const std::string fault = BackupNamesFault(entries);
  if (fault.empty()) return true;
  ui::MessageBox(owner, "Este backup não poderia ser restaurado:\n" + fault +
                            "\n\nCorrija a pasta de dados e grave o backup de novo.",
                 "Gravar", ui::kIconError);
  return false;
}

bool CheckBackupContents(ui::Window* owner, const std::string& zipPath,
                         const std::string& dataFolder) {
  std::vector<ZipEntryInfo> entries;
  if (!ListZip(owner, zipPath, entries)) return false;
  std::string fault = BackupContentsFault(entries, zipPath, sys::FreeBytes(dataFolder));
  if (fault.empty()) return true;
  ui::MessageBox(owner, fault, "Restaurar", ui::kIconError);
  return false;
}

}  // namespace tv
