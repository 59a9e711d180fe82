#pragma once
// A restore puts the backup in place in one step. The archive and the
// mirrored folders are unpacked into a staging folder beside the data folder
// ("<data folder>.RESTAURA"); then the journal "<data folder>.RESTAURA.JNL"
// is written and the data files change places: every data file of the data
// folder moves to "<data folder>.ANTERIOR" (phase 1), then every file of the
// staging folder moves into the data folder (phase 2). Each move is one
// rename on one file system, and the journal names the phase under way.
// A swap that fails is turned back the same way (data folder → staging,
// former → data folder). A program stopped during the swap leaves the
// journal: the next start finishes the swap in the direction it names, so
// the data folder holds either the whole former set or the whole backup.
// A restore stopped before the journal leaves the data folder untouched.
//
// The data files are the record files ("*.DAT", any case, at any depth up
// to 6 levels) and everything in "X01", "X02" and "X03". Links are moved as
// links, never followed.
#include <string>

#include "platform/sys/file.h"

namespace tv {

std::string RestoreStagingFolder(const std::string& dataFolder);
std::string FormerDataFolder(const std::string& dataFolder);

enum class SwapOutcome {
  Swapped,     // the backup is in place; staging and former folders removed
  TurnedBack,  // a move failed; the former data are back in place
  Stuck,       // neither direction could finish: the journal stays
};

// One restore's journal, created before the staging folder and locked until
// the end, so that no other program takes the restore's folders for
// leftovers meanwhile.
class RestoreSwap {
 public:
  explicit RestoreSwap(std::string dataFolder);
  // Gives up a restore that never reached Swap: the staging folder and the
  // journal go, the data folder was never touched.
  ~RestoreSwap();
  RestoreSwap(const RestoreSwap&) = delete;
  RestoreSwap& operator=(const RestoreSwap&) = delete;

  // Removes what an earlier restore left, creates the journal and an empty
  // staging folder. False when another restore is under way or they cannot
  // be made.
  bool Begin();
  const std::string& staging() const { return staging_; }
  // Moves the staged files into the data folder as described above.
  SwapOutcome Swap();

 private:
  std::string data_, staging_, former_, journalPath_;
  sys::File journal_;
  bool swapped_ = false;
};

enum class InterruptedRestore { None, Completed, TurnedBack, Failed, Busy };

// Finishes a swap that a stopped program left, or removes what a restore
// stopped before its swap left. Busy: another program is restoring now.
InterruptedRestore FinishInterruptedRestore(const std::string& dataFolder);

}  // namespace tv
