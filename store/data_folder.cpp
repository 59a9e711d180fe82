#include "store/data_folder.h"

#include <cstdio>

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/sys/system_info.h"
#include "platform/ui/message_box.h"
#include "store/file_ops.h"

namespace tv {
namespace {

constexpr int kPictureRegister = 16;
constexpr const char* kPictureExtensions[] = {"jpg", "jpeg", "jpe", "jfif", "gif", "dib", "bmp"};
constexpr const char* kPeriodFolders[] = {"R27", "R61", "R62", "R63", "R69"};

std::string& Root() {
  static std::string root;
  return root;
}

}  // namespace

void SetProductRoot(const std::string& folder) {
  Root() = folder;
  while (Root().size() > 1 && Root().back() == '/') Root().pop_back();
}

std::string ProductRoot() {
  if (Root().empty()) return sys::HomeFolder() + "/Tavu";
  return Root();
}

std::string OutputFolder() { return ProductRoot() + "/Arquivos"; }

std::string AlternativeOutputFolder() { return OutputFolder() + "/01"; }

bool MakePeriodFolders() {
  bool ok = true;
  for (const char* folder : kPeriodFolders) {
    if (!sys::IsDirectory(sys::ResolveCase(folder))) ok = sys::MakeFolder(folder) && ok;
  }
  return ok;
}

std::string YearFileName(int kind, int year) {
  char name[64];
  std::snprintf(name, sizeof name, "R%02d/F%02d%04d.DAT", kind, kind, year);
  return name;
}

std::string MonthFileName(int year, int month) {
  char name[64];
  std::snprintf(name, sizeof name, "R61/%04d%02d.DAT", year, month);
  return name;
}

std::string XmlFolder(ui::Window* owner, int number, int year, bool create) {
  char folder[64];
  std::string path;
  if (year > 0) {
    std::snprintf(folder, sizeof folder, "X02/%d/%04d", number, year);
    path = folder;
  } else if (number == 1) {
    std::string computer = sys::HostName();
    if (computer.empty()) {
      ui::MessageBox(owner, "Erro ao ler o nome do computador.", "PastaXml", ui::kIconError);
      return "";
    }
    path = "X02/1/" + computer;
  } else {
    std::snprintf(folder, sizeof folder, "X02/%d", number);
    path = folder;
  }
  if (create) MakeFolders(path, 0, true);
  return path;
}

std::string PictureFile(int registerNumber, const std::string& key) {
  if (registerNumber != kPictureRegister) return "";
  char base[32];
  std::snprintf(base, sizeof base, "X01/%02d/", registerNumber);
  for (const char* extension : kPictureExtensions) {
    std::string path = sys::ResolveCase(base + key + "." + extension);
    if (sys::Exists(path)) return path;
  }
  return "";
}

}  // namespace tv
