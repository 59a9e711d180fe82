#pragma once
// A backup set in a folder: "Tavu<nn>.zip" with the record files of the
// working folder (every letter case, sub-folders included) and the folders
// "Tavu<nn>/X01", "X02", "X03" mirrored from the working folder. nn is the
// data folder number.
#include <string>

#include "platform/ui/window.h"

namespace tv {

std::string BackupZipPath(const std::string& folder, int number);

// `path` made absolute against `base`, without "." and ".." parts.
std::string AbsolutePath(const std::string& base, const std::string& path);

// Whether backups may go to `chosen`: a folder inside the product root
// ("/home/ana/Tavu") must lie in its output folder "<root>/Arquivos", so
// that a backup never lands in the program's own folders; any other folder
// is accepted. `chosen` may be relative to the working folder.
bool IsBackupFolderAllowed(const std::string& workingFolder, const std::string& chosen,
                           const std::string& productRoot);

// Writes the set of the working folder into `folder`, created when missing,
// inside the writer gates of every record file (DataFolderGates), so that
// it is one state of the folder; the set is readable by its owner only.
// True when the zip and the three mirrors all succeeded; each failure was
// shown by its step.
bool SaveBackupSet(ui::Window* owner, int progressControl, const std::string& workingFolder,
                   const std::string& folder, int number);

enum class RestoreOutcome {
  Restored,
  Busy,              // another workstation kept a record file: nothing was changed
  ProtectionFailed,  // nothing was changed
  RolledBack,        // the restore failed; the former data are in place
  RollBackFailed,    // the swap could go neither way; the next start goes on with it
};

// Replaces the record files and the three folders of the working folder by
// the set in `folder`, inside the writer gates of every record file. The
// current data are first saved as a set in `tempFolder`; the backup is
// unpacked beside the working folder and swapped in as one step
// (backup_swap.h), so a failure or a stop leaves either the former data or
// the whole backup. The archive was checked before (CheckZip,
// CheckBackupContents).
RestoreOutcome RestoreBackupSet(ui::Window* owner, int progressControl,
                                const std::string& workingFolder, const std::string& folder,
                                const std::string& tempFolder, int number);

}  // namespace tv
