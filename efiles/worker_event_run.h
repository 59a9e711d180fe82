#pragma once
// A generation run of the non-periodic worker events (group 2) of an
// employer: the events on offer and the writing of the chosen ones.
#include <string>
#include <vector>

#include "efiles/worker_event_sources.h"
#include "text/dates.h"

namespace tv {

// One event offered: its code and the source it is written from (index
// into the sources' admissions for S-2190, S-2200, S-2205 and S-2206,
// tsvWorkers for S-2300, S-2306 and S-2399, certificates for S-2220,
// toxicologicalExams for S-2221, exposures for S-2240, leaves for S-2230,
// terminations for S-2299).
struct WorkerEventItem {
  std::string code;
  size_t index = 0;
};

std::vector<WorkerEventItem> WorkerEventItems(const WorkerEventSources& sources);

// The line of an item in the dialog's list: event, worker, what happens.
std::string WorkerEventLine(const WorkerEventSources& sources, const WorkerEventItem& item);

// Writes one chosen item into the run's lot.
void WriteWorkerEvent(ui::Window* owner, LotState& lot, const WorkerEventSources& sources,
                      const WorkerEventItem& item, const EventChoices& choices,
                      const EventRunHooks& hooks = {});

// Writes the items into lot files 1.xml, 2.xml ... of `folder` as
// WriteEvents does; returns the lot files written, none when it failed.
std::vector<std::string> WriteWorkerEvents(ui::Window* owner, const WorkerEventSources& sources,
                                           const std::vector<WorkerEventItem>& items,
                                           const EventChoices& choices, const std::string& folder,
                                           const DateTime& run, const EventRunHooks& hooks = {});

}  // namespace tv
