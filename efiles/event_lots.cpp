/*
 * Drives one lot-writing run. It clears the shared XML error flag, empties the folder and opens
 * the first lot through StartLots, then calls the item writer for each index until the items run
 * out or the flag is set. The flag is how items report failure to this loop. When the flag is set,
 * the open file is discarded and the folder is emptied again, so no partial lots remain.
 */
#include "efiles/event_lots.h"

#include <cstdio>

#include "efiles/event_envelope.h"
#include "efiles/xml_error.h"
#include "platform/sys/folder.h"

namespace tv {

namespace {

// Deletes plain files only; subfolders and their contents are left in place.
void RemoveFiles(const std::string& folder) {
  for (const sys::FolderEntry& e : sys::ListFolder(folder))
    if (!e.isDirectory) std::remove((folder + "/" + e.name).c_str());
}

}  // namespace

std::vector<std::string> WriteEventLots(ui::Window* owner, const std::string& folder,
                                        const DateTime& run, size_t count,
                                        const std::function<void(LotState&, size_t)>& writeItem) {
  SetXmlError(false);
  if (folder.empty()) {  // no XML folder: its reader has said why
    SetXmlError(true);
    return {};
  }
  RemoveFiles(folder);
  LotState lot;
  if (!StartLots(owner, lot, folder, run)) return {};
  for (size_t i = 0; i < count && !IsXmlError(); ++i) writeItem(lot, i);
  if (!IsXmlError()) CloseLot(owner, lot, false);
  // The flag is tested again after CloseLot, so an error raised while closing also discards the
  // run.
  if (IsXmlError()) {
    lot.file.Discard();
    RemoveFiles(folder);
    return {};
  }
  std::vector<std::string> lots;
  // Lots are numbered 1 to lot.lotNumber, so their paths are rebuilt from that counter rather than
  // collected while writing.
  for (int n = 1; n <= lot.lotNumber; ++n)
    lots.push_back(folder + "/" + std::to_string(n) + ".xml");
  return lots;
}

}  // namespace tv
