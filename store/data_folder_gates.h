#pragma once
// The data folder held whole while a backup reads it or a restore replaces
// it. A long run that writes many records (a month's generation) holds the
// folder's run mark shared from its first write to its last; a backup or a
// restore takes the run mark alone, then the writer gate of every record
// file: no run is under way, and no other workstation appends, reuses a
// place, compacts or rewrites under a gate meanwhile, so the folder is read
// or replaced in one consistent state. The run mark is a byte far beyond
// the records of the employer file (sys::kRunMarkOffset).
#include <string>
#include <vector>

#include "platform/sys/file.h"

namespace tv {

// The employer file, which holds the run mark.
constexpr char kRunMarkFile[] = "F00R0.DAT";

class DataFolderGates {
 public:
  // Takes the run mark of `folder` and enters the gate of each record file
  // ("*.DAT", any case) below it, links not followed, after waiting as
  // FileBusy does for a workstation that holds one open for writing. False
  // after "Sistema ocupado, tente novamente." (caption "FileBusy") when a
  // run or a writer stays busy; nothing is kept then.
  bool Enter(const std::string& folder);
  void Leave() { files_.clear(); }

 private:
  bool EnterBelow(const std::string& folder, int depth);

  std::vector<sys::File> files_;
};

// A run's share of the run mark of the working folder, kept until the
// object goes. False after "Sistema ocupado, tente novamente." when a backup
// or a restore keeps the folder past the bounded wait, or the employer file
// stays missing that long (a restore is swapping the folder).
class DataFolderRun {
 public:
  bool Begin();

 private:
  sys::File file_;
};

}  // namespace tv
