#pragma once
// What a restore accepts from an archive before anything of the data folder
// is touched: record files of this program and nothing else, each of whole
// records, in folders at most 6 levels deep, every name once in any letter
// case, no folder named like a record file, and sizes that fit the disk and
// that no archive of real records reaches.
#include <cstdint>
#include <string>
#include <vector>

#include "admin/backup_zip.h"
#include "platform/ui/window.h"

namespace tv {

// An entry may unpack to at most this many times its packed size once it is
// larger than kRatioFloor; record files compress far less.
constexpr uint64_t kMaxPackRatio = 100;
constexpr uint64_t kRatioFloor = 1 << 20;
// The largest record file the store keeps.
constexpr uint64_t kMaxEntrySize = 2000000000;

// Empty when the names of `entries` are those of a backup: record files
// only, folders at most 6 levels deep, none named like a record file, each
// path once in any letter case. Otherwise the first fault, as shown.
std::string BackupNamesFault(const std::vector<ZipEntryInfo>& entries);

// Empty when `entries` are a backup of this program whose files fit in
// `freeBytes` (-1: unknown, not checked); otherwise the refusal as shown.
std::string BackupContentsFault(const std::vector<ZipEntryInfo>& entries,
                                const std::string& zipPath, int64_t freeBytes);

// After Gravar: the archive just written holds names a restore accepts
// (two record files that differ only in letter case, a folder named like a
// record file or a tree too deep in the data folder would make it one that
// cannot be restored). False after the refusal (caption "Gravar").
bool CheckSavedBackupNames(ui::Window* owner, const std::string& zipPath);

// Lists the archive and checks it for a restore into the file system of
// `dataFolder`. False after the refusal (caption "Restaurar").
bool CheckBackupContents(ui::Window* owner, const std::string& zipPath,
                         const std::string& dataFolder);

}  // namespace tv
