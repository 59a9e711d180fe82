#include "admin/backup_swap.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/sys/crash_point.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "store/data_folder_gates.h"
#include "store/file_ops.h"
#include "store/folder_walk.h"
#include "store/record_length.h"

namespace tv {
namespace {

constexpr char kStagingSuffix[] = ".RESTAURA";
constexpr char kFormerSuffix[] = ".ANTERIOR";
constexpr char kJournalSuffix[] = ".RESTAURA.JNL";
const char* const kMirroredFolders[] = {"X01", "X02", "X03"};

// The journal holds two characters: the direction, 'F' (the backup goes
// in) or 'B' (the former data come back), and the phase, '1' (data files
// moving out of the data folder) or '2' (moving in). Anything else: the
// swap never began. "S" marks a restore still staging.
constexpr char kStaging[] = "S-";

bool IsMirroredFolder(const std::string& name) {
  for (const char* folder : kMirroredFolders) {
    if (name == folder) return true;
  }
  return false;
}

bool Present(const std::string& path) { return sys::Exists(path) || sys::IsLink(path); }

// Moves from `from` into `to`: with `all` every file and link, otherwise the
// record files and, at the top, the mirrored folders whole. Never writes
// through a link of the target. A tree deeper than the walks go is left
// where it is in the data folder; a staged one was refused before.
bool MoveFiles(const std::string& from, const std::string& to, bool all, int depth,
               const char* step) {
  if (depth > kMaxWalkDepth) return !all;
  std::vector<sys::FolderEntry> entries = sys::ListFolder(from, "*", sys::Case::Sensitive);
  // The file of the run mark moves last: while it is away, no run begins.
  std::stable_partition(entries.begin(), entries.end(), [depth](const sys::FolderEntry& e) {
    return depth > 0 || !sys::MatchesMask(e.name, kRunMarkFile);
  });
  for (const sys::FolderEntry& e : entries) {
    const std::string source = from + "/" + e.name, target = to + "/" + e.name;
    const bool whole = all || (depth == 0 && IsMirroredFolder(e.name));
    if (sys::IsLink(target)) return false;
    if (e.isDirectory && !e.isLink) {
      if (whole && !Present(target)) {
        if (!MakeFolders(to, 0, true) || !sys::Rename(source, target)) return false;
        sys::CrashPoint(step);
      } else if (!MoveFiles(source, target, whole, depth + 1, step)) {
        return false;
      }
      continue;
    }
    if (!whole && !IsRecordFileName(e.name)) continue;
    if (sys::IsDirectory(target) || !MakeFolders(to, 0, true) || !sys::Rename(source, target)) {
      return false;
    }
    sys::CrashPoint(step);
  }
  return true;
}

bool WriteStep(sys::File& journal, const char* step) {
  return journal.Seek(0) && (journal.Write(step, 2), journal.Sync());
}

std::string ReadStep(sys::File& journal) {
  std::string step(3, ' ');
  journal.DiscardReadAhead();
  step.resize(journal.Seek(0) ? journal.Read(step.data(), step.size()) : 0);
  return step;
}

// Runs the swap from `step` ("F1", "F2", "B1", "B2") to its end.
bool RunFrom(sys::File& journal, const std::string& data, std::string step) {
  const bool forward = step[0] == 'F';
  const std::string aside = forward ? FormerDataFolder(data) : RestoreStagingFolder(data);
  const std::string in = forward ? RestoreStagingFolder(data) : FormerDataFolder(data);
  if (step[1] == '1') {
    if (!MoveFiles(data, aside, false, 0, "restore-moving-out")) return false;
    step[1] = '2';
    if (!WriteStep(journal, step.c_str())) return false;
    sys::CrashPoint("restore-phase-2");
  }
  return MoveFiles(in, data, true, 0, "restore-moving-in");
}

bool IsSwapStep(const std::string& step) {
  return step.size() == 2 && (step[0] == 'F' || step[0] == 'B') && (step[1] == '1' || step[1] == '2');
}

// The journal goes first: from then on what is left beside the data folder
// is a leftover.
void RemoveJournalAndFolders(sys::File& journal, const std::string& data) {
  sys::Remove(data + kJournalSuffix);
  journal.Close();
  sys::CrashPoint("restore-swapped");
  for (const std::string& folder : {FormerDataFolder(data), RestoreStagingFolder(data)}) {
    if (Present(folder)) RemoveFolder(folder);
  }
}

}  // namespace

std::string RestoreStagingFolder(const std::string& dataFolder) {
  return dataFolder + kStagingSuffix;
}

std::string FormerDataFolder(const std::string& dataFolder) { return dataFolder + kFormerSuffix; }

RestoreSwap::RestoreSwap(std::string dataFolder)
    : data_(std::move(dataFolder)),
      staging_(RestoreStagingFolder(data_)),
      former_(FormerDataFolder(data_)),
      journalPath_(data_ + kJournalSuffix) {}

RestoreSwap::~RestoreSwap() {
  if (journal_ && !swapped_) RemoveJournalAndFolders(journal_, data_);
}

bool RestoreSwap::Begin() {
  InterruptedRestore before = FinishInterruptedRestore(data_);
  if (before == InterruptedRestore::Busy || before == InterruptedRestore::Failed) return false;
  journal_ = sys::File::OpenTruncate(journalPath_);
  if (!journal_ || !journal_.EnterWriterGate(0) || !WriteStep(journal_, kStaging) ||
      !sys::MakeFolder(staging_)) {
    return false;  // the destructor removes what was made
  }
  return true;
}

SwapOutcome RestoreSwap::Swap() {
  swapped_ = true;
  if (!WriteStep(journal_, "F1")) {
    RemoveJournalAndFolders(journal_, data_);
    return SwapOutcome::TurnedBack;
  }
  sys::CrashPoint("restore-journal");
  if (RunFrom(journal_, data_, "F1")) {
    RemoveJournalAndFolders(journal_, data_);
    return SwapOutcome::Swapped;
  }
  // Back the way it came: what moved in goes back to the staging folder
  // first, then the former data return.
  const std::string back = ReadStep(journal_) == "F2" ? "B1" : "B2";
  if (!WriteStep(journal_, back.c_str()) || !RunFrom(journal_, data_, back)) return SwapOutcome::Stuck;
  RemoveJournalAndFolders(journal_, data_);
  return SwapOutcome::TurnedBack;
}

InterruptedRestore FinishInterruptedRestore(const std::string& dataFolder) {
  const std::string journalPath = dataFolder + kJournalSuffix;
  if (!Present(journalPath)) {  // at most the folders of a finished swap
    for (const std::string& folder : {FormerDataFolder(dataFolder), RestoreStagingFolder(dataFolder)}) {
      if (Present(folder)) RemoveFolder(folder);
    }
    return InterruptedRestore::None;
  }
  sys::File journal = sys::File::OpenForUpdate(journalPath);
  if (!journal) return InterruptedRestore::Failed;
  if (!journal.EnterWriterGate(0)) return InterruptedRestore::Busy;
  const std::string step = ReadStep(journal);
  if (!IsSwapStep(step)) {  // stopped before the swap: the data folder is whole
    RemoveJournalAndFolders(journal, dataFolder);
    return InterruptedRestore::TurnedBack;
  }
  if (!RunFrom(journal, dataFolder, step)) return InterruptedRestore::Failed;
  RemoveJournalAndFolders(journal, dataFolder);
  return step[0] == 'F' ? InterruptedRestore::Completed : InterruptedRestore::TurnedBack;
}

}  // namespace tv
