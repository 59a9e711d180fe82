#include "admin/backup_set.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "admin/backup_zip.h"
#include "store/file_ops.h"
#include "store/folder_walk.h"

namespace tv {
namespace {

const char* const kMirroredFolders[] = {"X01", "X02", "X03"};

std::string SetFolder(const std::string& folder, int number) {
  char name[16];
  std::snprintf(name, sizeof name, "Tavu%02d", number);
  return folder + "/" + name;
}

// The path made absolute against `base` and without "." and ".." parts.
std::filesystem::path Absolute(const std::string& base, const std::string& path) {
  std::filesystem::path p(path);
  if (p.is_relative()) p = std::filesystem::path(base) / p;
  p = p.lexically_normal();
  std::string text = p.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto mismatch = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return mismatch.first == folder.end();
}

// Mirrors the three folders of `from` into `to`; counts the successes.
int MirrorFolders(ui::Window* owner, int progressControl, const std::string& from,
                  const std::string& to) {
  int done = 0;
  for (const char* sub : kMirroredFolders) {
    if (MirrorFolder(owner, progressControl, from + "/" + sub, to + "/" + sub)) ++done;
  }
  return done;
}

// Packs the record files of the working folder into the set of `folder` and
// mirrors its three folders there. True when all four steps succeed.
bool WriteSet(ui::Window* owner, int progressControl, const std::string& workingFolder,
              const std::string& folder, int number) {
  int done = CompactZip(owner, BackupZipPath(folder, number), workingFolder, kRecordFileMasks, true)
                 ? 1
                 : 0;
  done += MirrorFolders(owner, progressControl, workingFolder, SetFolder(folder, number));
  return done == 4;
}

// Deletes the record files of the working folder and puts those of the set
// of `folder` and its three folders in their place. True when all four
// steps succeed.
bool PutSetInPlace(ui::Window* owner, int progressControl, const std::string& workingFolder,
                   const std::string& folder, int number) {
  DeleteDatFiles();
  int done = ExtractZip(owner, BackupZipPath(folder, number), workingFolder) ? 1 : 0;
  done += MirrorFolders(owner, progressControl, SetFolder(folder, number), workingFolder);
  return done == 4;
}

}  // namespace

std::string BackupZipPath(const std::string& folder, int number) {
  return SetFolder(folder, number) + ".zip";
}


std::string AbsolutePath(const std::string& base, const std::string& path) {
  return Absolute(base, path).string();
}

bool IsBackupFolderAllowed(const std::string& workingFolder, const std::string& chosen,
                           const std::string& productRoot) {
  const std::filesystem::path root = Absolute(workingFolder, productRoot);
  const std::filesystem::path target = Absolute(workingFolder, chosen);
  return !IsInside(target, root) || IsInside(target, root / "Arquivos");
}

bool SaveBackupSet(ui::Window* owner, int progressControl, const std::string& workingFolder,
                   const std::string& folder, int number) {
  MakeFolders(folder, 0, true);
  return WriteSet(owner, progressControl, workingFolder, folder, number);
}

RestoreOutcome RestoreBackupSet(ui::Window* owner, int progressControl,
                                const std::string& workingFolder, const std::string& folder,
                                const std::string& tempFolder, int number) {
  if (!WriteSet(owner, progressControl, workingFolder, tempFolder, number)) {
    return RestoreOutcome::ProtectionFailed;
  }
  if (PutSetInPlace(owner, progressControl, workingFolder, folder, number)) {
    return RestoreOutcome::Restored;
  }
  return PutSetInPlace(owner, progressControl, workingFolder, tempFolder, number)
             ? RestoreOutcome::RolledBack
             : RestoreOutcome::RollBackFailed;
}

}  // namespace tv
