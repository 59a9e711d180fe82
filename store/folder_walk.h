#pragma once
// Walks over whole folders for backup and restore: copying what changed,
// deleting what is extra, the record files, or everything. Failures are
// shown with the caption "Cópia"; a failed walk stops at once and leaves
// what was already copied or deleted. A symbolic link is never followed:
// copies leave it out and deletions remove the link, not what it leads to.
#include <string>

#include "platform/ui/window.h"

namespace tv {

enum class WalkOperation {
  CopyChanged = 1,  // files missing or different in the target are copied there
  DeleteExtra = 2,  // files missing in the other folder are deleted
  DeleteDat = 3,    // files named *.DAT, in any case, are deleted
  DeleteAll = 4,    // every file is deleted
};

constexpr int kMaxWalkDepth = 6;
constexpr size_t kMaxWalkPath = 290;  // characters, exclusive

// Walks `folder` (empty: the working folder) to at most 6 levels below it.
// `other` is the target of a copy and the folder compared with by
// DeleteExtra. With removeFolders each walked folder is removed at the end
// when it is empty (for DeleteExtra, only when the other folder lacks it).
// File names go to progressControl of the owner dialog while copying.
bool WalkFolder(ui::Window* owner, int progressControl, WalkOperation operation,
                const std::string& folder, const std::string& other, bool removeFolders,
                int depth = 0);

// Makes target equal to source: copies what changed, then deletes from the
// target what the source does not have. True when both walks succeed.
bool MirrorFolder(ui::Window* owner, int progressControl, const std::string& source,
                  const std::string& target);
// Deletes every file below the folder; the folders stay.
bool ClearFolder(const std::string& folder);
// Deletes the folder with everything below it.
bool RemoveFolder(const std::string& folder);

}  // namespace tv
