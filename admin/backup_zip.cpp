#include "admin/backup_zip.h"

#include <cstdio>

#include "platform/sys/shared_library.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "platform/zip/zip_exports.h"
#include "store/file_ops.h"
#include "store/wait_cursor.h"

namespace tv {
namespace {

constexpr size_t kMaxLibraryFolder = 191;  // characters, exclusive
constexpr char kDamaged[] = "O arquivo %s está danificado.";

bool Fail(ui::Window* owner, const std::string& text, const char* caption) {
  ui::MessageBox(owner, text, caption, ui::kIconError);
  return false;
}

// Loads the library, finds `exportName` and runs `call` with it: the
// export's result, or -1 when the library or the export is missing. The
// library is released afterwards; a release that fails is only reported.
template <class Function, class Call>
int RunExport(ui::Window* owner, const char* caption, const std::string& folder,
              const char* exportName, const char* missingExport, Call call) {
  sys::SharedLibrary library(kZipLibrary, folder);
  auto function = reinterpret_cast<Function>(library.Symbol(exportName));
  if (!function) {
    Fail(owner, library.Loaded() ? missingExport : "Erro ao carregar J58.dll.", caption);
    return -1;
  }
  int result = call(function);
  if (!library.Free()) ui::MessageBox(owner, "Erro ao liberar J58.dll.", caption, ui::kIconInformation);
  return result;
}

// "O arquivo %s ..." with the archive's path.
std::string AboutArchive(const char* format, const std::string& zipPath) {
  char text[512];
  std::snprintf(text, sizeof text, format, zipPath.c_str());
  return text;
}

}  // namespace

bool CompactZip(ui::Window* owner, const std::string& zipPath, const std::string& folder,
                const std::string& masks, bool recurse) {
  const char* caption = "CompactZip";
  if (folder.empty()) return Fail(owner, "A pasta a ser compactada precisa ser informada.", caption);
  WaitCursor wait;
  int result = RunExport<ZipFunction>(owner, caption, "", "Zip", "Erro ao carregar a função Zip.",
                                      [&](ZipFunction zip) {
                                        DeleteFile(zipPath);
                                        return zip(folder.c_str(), masks.c_str(), zipPath.c_str(),
                                                   recurse ? 1 : 0, 0, "");
                                      });
  if (result > 0) return Fail(owner, "Erro ao criar o arquivo zip.", caption);
  return result == 0;
}

bool ExtractZip(ui::Window* owner, const std::string& zipPath, const std::string& target,
                const std::string& libraryFolder) {
  std::string folder = ui::Utf8Length(libraryFolder) < kMaxLibraryFolder ? libraryFolder : "";
  WaitCursor wait;
  return RunExport<UnzipFunction>(owner, "ExtractZip", folder, "Unzip",
                                  "Erro ao carregar a função Unzip.", [&](UnzipFunction unzip) {
                                    return unzip(zipPath.c_str(), target.c_str(), "");
                                  }) == 0;
}

bool CheckZip(ui::Window* owner, const std::string& zipPath) {
  const char* caption = "ExtractZip";
  WaitCursor wait;
  int result = RunExport<TestZipFunction>(owner, caption, "", "TestZip",
                                          "Erro ao carregar a função TestZip.",
                                          [&](TestZipFunction test) { return test(zipPath.c_str(), ""); });
  if (result <= 0) return result == 0;
  const char* format = result == kZipUnsafeEntry
                           ? "O arquivo %s contém nomes de arquivo não permitidos."
                           : kDamaged;
  return Fail(owner, AboutArchive(format, zipPath), caption);
}

bool ListZip(ui::Window* owner, const std::string& zipPath, std::vector<ZipEntryInfo>& entries) {
  const char* caption = "ExtractZip";
  entries.clear();
  ZipEntryFunction add = [](void* context, const char* name, unsigned long long size,
                            unsigned long long packedSize) {
    static_cast<std::vector<ZipEntryInfo>*>(context)->push_back({name, size, packedSize});
  };
  int result = RunExport<ListZipFunction>(owner, caption, "", "ListZip",
                                          "Erro ao carregar a função ListZip.",
                                          [&](ListZipFunction list) {
                                            return list(zipPath.c_str(), add, &entries);
                                          });
  if (result <= 0) return result == 0;
  return Fail(owner, AboutArchive(kDamaged, zipPath), caption);
}

}  // namespace tv
