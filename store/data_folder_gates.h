#pragma once
// The writer gates of every record file of a data folder, held together
// while a backup reads the folder or a restore replaces it: no other
// workstation appends, reuses a place, compacts or rewrites under the gate
// meanwhile, so the folder is read or replaced in one consistent state.
#include <string>
#include <vector>

#include "platform/sys/file.h"

namespace tv {

class DataFolderGates {
 public:
  // Enters the gate of each record file ("*.DAT", any case) below `folder`,
  // links not followed, after waiting as FileBusy does for a workstation
  // that holds it open for writing. False after "Sistema ocupado, tente
  // novamente." (caption "FileBusy") when one stays busy; no gate is kept.
  bool Enter(const std::string& folder);
  void Leave() { files_.clear(); }

 private:
  bool EnterBelow(const std::string& folder, int depth);

  std::vector<sys::File> files_;
};

}  // namespace tv
