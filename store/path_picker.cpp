#include "store/path_picker.h"

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/requests.h"
#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "store/record_data.h"
#include "store/record_file.h"
#include "store/record_search.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr char kPathsFile[] = "F37.DAT";
constexpr int kPathsLength = 400;
constexpr int kPathsWidths[] = {39, 1, 360};
constexpr int kKeyField = 0, kPathField = 2;

// "%-10s%-10s%-10s", counted in characters.
std::string PlaceKey(const std::string& key1, const std::string& key2, const std::string& key3) {
  std::string key;
  for (const std::string* word : {&key1, &key2, &key3})
    key += PadRight(ui::Utf8Prefix(*word, 10), 10);
  return key;
}

std::vector<ui::FileFilter> Filters(bool folderOnly, int filterKind) {
  if (folderOnly) return {{"Pasta", {}}};
  switch (filterKind) {
    case kFilterZip:
      return {{"Arquivos Zip (*.zip)", {"*.zip"}}};
    case kFilterImages:
      return {{"Imagens (*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.dib;*.bmp)",
               {"*.jpg", "*.jpeg", "*.jpe", "*.jfif", "*.gif", "*.dib", "*.bmp"}}};
    case kFilterMusic:
      return {{"Músicas (*.mp3)", {"*.mp3"}}};
    default:
      return {{"Todos os arquivos (*.*)", {"*"}}};
  }
}

// Rewrites the key's record or adds one. A path that does not fit the
// field is not remembered.
void Remember(const std::string& key, long n, bool folderOnly, const std::string& path) {
  std::string bytes = CleanFieldText(path);
  if (bytes.size() > static_cast<size_t>(kPathsWidths[kPathField])) return;
  sys::File file = fopen3(kPathsFile, kPathsLength, n, n >= 0 ? 0 : 1, 0);
  if (!file) return;
  file.Write(PadField(CleanFieldText(key), kPathsWidths[kKeyField]) + (folderOnly ? "1" : "0") +
             PadField(bytes, kPathsWidths[kPathField]));
  file.Close();
}

// The record number of the key in the file and its path; -1 when missing.
long FindRemembered(const std::string& key, std::string& path) {
  long n = -1;
  if (!FindByKey(kPathsFile, kPathsLength, n, key, 0, kPathsWidths[kKeyField])) return -1;
  ReadField(nullptr, nullptr, n, path, kPathField, 0, kPathsFile, kPathsLength, kPathsWidths);
  return n;
}

}  // namespace

std::string RememberedPath(const std::string& key1, const std::string& key2,
                           const std::string& key3) {
  std::string path;
  FindRemembered(PlaceKey(key1, key2, key3), path);
  return path;
}

void RememberPath(const std::string& key1, const std::string& key2, const std::string& key3,
                  const std::string& path, bool folderOnly) {
  const std::string key = PlaceKey(key1, key2, key3);
  std::string previous;
  Remember(key, FindRemembered(key, previous), folderOnly, path);
}

bool ChooseFileOrFolder(ui::Dialog& owner, int control, const std::string& key1,
                        const std::string& key2, const std::string& key3, bool folderOnly,
                        int filterKind) {
  std::string key = PlaceKey(key1, key2, key3);
  ui::PathRequest request;
  request.owner = &owner;
  long n = FindRemembered(key, request.startPath);
  if (folderOnly) request.title = "Selecione uma pasta";
  request.folder = folderOnly;
  request.filters = Filters(folderOnly, filterKind);
  std::optional<std::string> chosen = ui::ChoosePath(request);
  if (!chosen) return false;
  int limit = ui::GetLimit(owner, control);
  if (limit > 0 && ui::Utf8Length(*chosen) > static_cast<size_t>(limit)) {
    ui::MessageBox(&owner, "Caminho muito grande.", "GetOpenFileName2", ui::kIconError);
    return false;
  }
  ui::SetText(owner, control, *chosen);
  Remember(key, n, folderOnly, *chosen);
  return true;
}

}  // namespace tv
