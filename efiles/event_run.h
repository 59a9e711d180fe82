#pragma once
// A generation run of any group of events: the chosen items, each written
// by its own writer into the lots of the XML folder, with the run's hooks
// (its event list). The table events, and the worker and periodic events,
// run through it.
#include <functional>
#include <string>
#include <vector>

#include "efiles/event_envelope.h"

namespace tv {

// The preparation every run shares: the XML error flag cleared, every file
// of the XML folder removed, the lot state zeroed and stamped with the
// run's moment, and lot file 1 open. False when `folder` is empty (no XML
// folder could be found: its reader has said why) or lot 1 cannot be
// opened; the XML error flag is then set.
bool StartRun(ui::Window* owner, LotState& lot, const std::string& folder, const DateTime& moment);

// Writes one event (or none) of the run into the current lot.
using EventWriter = std::function<void(LotState& lot, const EventRunHooks& hooks)>;

// Writes the events into lot files 1.xml, 2.xml ... of `folder` after
// StartRun. The run stops after the first
// event that set the XML error flag; it then leaves no lot file behind.
// Returns the lot files written, none when the run failed or `folder` is
// empty (no XML folder could be found).
std::vector<std::string> WriteEvents(ui::Window* owner, const std::vector<EventWriter>& writers,
                                     const std::string& folder, const DateTime& run,
                                     const EventRunHooks& hooks, bool reinf = false);

// The same for items 0..count-1 written in turn by one function.
using ItemWriter = std::function<void(LotState& lot, size_t item, const EventRunHooks& hooks)>;
std::vector<std::string> WriteEvents(ui::Window* owner, size_t count, const ItemWriter& write,
                                     const std::string& folder, const DateTime& run,
                                     const EventRunHooks& hooks = {}, bool reinf = false);

}  // namespace tv
