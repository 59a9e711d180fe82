#pragma once
// A generation run of the periodic events (group 3) of a competence: the
// reopening when asked, S-1200 and S-1210 of each chosen worker, and the
// closing when asked, with the counts of the events written.
#include <string>
#include <vector>

#include "efiles/worker_event_sources.h"
#include "text/dates.h"

namespace tv {

// The line of a worker in the dialog's list: worker, name, receipts and
// payments.
std::string PayrollWorkerLine(const PayrollEventData& worker);

// Writes the S-1200 and S-1210 of one worker into the run's lot, counting
// them.
void WritePayrollWorker(ui::Window* owner, LotState& lot, const PayrollEventSources& sources,
                        const PayrollEventData& worker, const EventChoices& choices,
                        PeriodCounts& counts, const EventRunHooks& hooks = {});

// Writes S-1298 (reopen), the events of the chosen workers (indexes into
// sources.workers) and S-1299 (close) into lot files of `folder` as
// WriteEvents does. A run that wrote no event shows "Nenhum evento
// selecionado." (caption "eSocial") and leaves no lot. `counts` ends with
// the events written per kind.
std::vector<std::string> WritePayrollEvents(ui::Window* owner, const PayrollEventSources& sources,
                                            const std::vector<size_t>& chosen, bool reopen,
                                            bool close, const EventChoices& choices,
                                            const std::string& folder, const DateTime& run,
                                            PeriodCounts& counts, const EventRunHooks& hooks = {});

}  // namespace tv
