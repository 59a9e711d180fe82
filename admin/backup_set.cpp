#include "admin/backup_set.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "admin/backup_contents.h"
#include "admin/backup_swap.h"
#include "admin/backup_zip.h"
#include "platform/sys/crash_point.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "store/data_folder_gates.h"
#include "store/file_ops.h"
#include "store/folder_walk.h"

namespace tv {
namespace {

const char* const kMirroredFolders[] = {"X01", "X02", "X03"};
constexpr unsigned kDataFileMode = 0660, kDataFolderMode = 0770;
constexpr unsigned kPrivateFileMode = 0600, kPrivateFolderMode = 0700;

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

// Unpacks the set of `folder` into the restore's staging folder: the
// archive and the three mirrored folders, given the modes of data files.
// True when all four steps succeed.
bool StageSet(ui::Window* owner, int progressControl, const std::string& staging,
              const std::string& folder, int number) {
  int done = ExtractZip(owner, BackupZipPath(folder, number), staging) ? 1 : 0;
  done += MirrorFolders(owner, progressControl, SetFolder(folder, number), staging);
  return done == 4 && sys::SetTreeModes(staging, kDataFileMode, kDataFolderMode);
}

// A set holds the office's records: readable by its owner only.
bool KeepSetPrivate(const std::string& folder, int number) {
  return !sys::IsDirectory(SetFolder(folder, number)) ||
         sys::SetTreeModes(SetFolder(folder, number), kPrivateFileMode, kPrivateFolderMode);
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
  DataFolderGates gates;
  if (!gates.Enter(workingFolder)) return false;
  MakeFolders(folder, 0, true);
  return WriteSet(owner, progressControl, workingFolder, folder, number) &&
         KeepSetPrivate(folder, number) &&
         CheckSavedBackupNames(owner, BackupZipPath(folder, number));
}

RestoreOutcome RestoreBackupSet(ui::Window* owner, int progressControl,
                                const std::string& workingFolder, const std::string& folder,
                                const std::string& tempFolder, int number) {
  DataFolderGates gates;
  if (!gates.Enter(workingFolder)) return RestoreOutcome::Busy;
  if (!WriteSet(owner, progressControl, workingFolder, tempFolder, number) ||
      !KeepSetPrivate(tempFolder, number)) {
    return RestoreOutcome::ProtectionFailed;
  }
  RestoreSwap swap(workingFolder);
  if (!swap.Begin() || !StageSet(owner, progressControl, swap.staging(), folder, number)) {
    return RestoreOutcome::RolledBack;
  }
  sys::CrashPoint("restore-staged");
  switch (swap.Swap()) {
    case SwapOutcome::Swapped:
      return RestoreOutcome::Restored;
    case SwapOutcome::TurnedBack:
      return RestoreOutcome::RolledBack;
    case SwapOutcome::Stuck:
      break;
  }
  return RestoreOutcome::RollBackFailed;
}

}  // namespace tv
