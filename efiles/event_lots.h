#pragma once
// The writing of a run's chosen events into lot files, whatever the group:
// the XML folder emptied, lot 1 opened, each item written in turn until one
// sets the XML error flag, the last lot closed. A run that failed leaves no
// lot file behind.
#include <functional>
#include <string>
#include <vector>

#include "efiles/lot_state.h"
#include "platform/ui/window.h"

namespace tv {

// Writes items 0..count-1 through `writeItem` into lot files 1.xml, 2.xml
// ... of `folder`, after removing every file the folder holds. Returns the
// lot files written, none when the run failed or `folder` is empty (no XML
// folder could be found). The XML error flag is cleared first.
std::vector<std::string> WriteEventLots(ui::Window* owner, const std::string& folder,
                                        const DateTime& run, size_t count,
                                        const std::function<void(LotState&, size_t)>& writeItem);

}  // namespace tv
