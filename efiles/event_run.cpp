/*
 * Runs a whole generation of events into numbered lot files. StartRun does the preparation every
 * run shares. The writer-list overload adapts each EventWriter to the index-based ItemWriter form,
 * so both overloads go through one loop. The XML error flag, which every writer can set, stops
 * that loop. If the flag is still set at the end, the open lot is discarded and the folder is
 * emptied.
 */
#include "efiles/event_run.h"

#include "efiles/xml_error.h"

namespace tv {

bool StartRun(ui::Window* owner, LotState& lot, const std::string& folder, const DateTime& moment) {
  SetXmlError(false);
  if (folder.empty()) {
    SetXmlError(true);
    return false;
  }
  // The folder is emptied before lot 1 is opened, so files from an earlier run cannot be taken as
  // this run's lots.
  EmptyXmlFolder(folder);
  return StartLots(owner, lot, folder, moment);
}

std::vector<std::string> WriteEvents(ui::Window* owner, const std::vector<EventWriter>& writers,
                                     const std::string& folder, const DateTime& run,
                                     const EventRunHooks& hooks, bool reinf) {
  // The lambda captures `writers` by reference; it is only called inside the inner WriteEvents,
  // while the vector is still alive.
  return WriteEvents(
      owner, writers.size(),
      [&](LotState& lot, size_t i, const EventRunHooks& h) { writers[i](lot, h); }, folder, run,
      hooks, reinf);
}

std::vector<std::string> WriteEvents(ui::Window* owner, size_t count, const ItemWriter& write,
                                     const std::string& folder, const DateTime& run,
                                     const EventRunHooks& hooks, bool reinf) {
  LotState lot;
  if (!StartRun(owner, lot, folder, run)) return {};
  for (size_t i = 0; i < count && !IsXmlError(); ++i) write(lot, i, hooks);
  // The last lot is closed here with `reinf` passed to CloseLot; the flag is tested again
  // afterwards so an error raised while closing also discards the run.
  if (!IsXmlError()) CloseLot(owner, lot, reinf);
  if (IsXmlError()) {
    lot.file.Discard();
    EmptyXmlFolder(folder);
    return {};
  }
  std::vector<std::string> lots;
  for (int n = 1; n <= lot.lotNumber; ++n)
    lots.push_back(folder + "/" + std::to_string(n) + ".xml");
  return lots;
}

}  // namespace tv
