#pragma once
// A generation run of table events: the events an employer's tables offer,
// and the writing of the chosen ones into lot files.
#include <string>
#include <vector>

#include "efiles/table_event_sources.h"
#include "text/dates.h"

namespace tv {

// One event offered: its code and the item of the tables it describes
// (index into the pay items, lotações or processes; 0 for S-1000 and
// S-1005).
struct TableEventItem {
  std::string code;
  size_t index = 0;
};

// In the order the service takes them: S-1000, one S-1070 per process of
// the employer (its workers' processes are not table events), then the
// events that may name a process: S-1005, one S-1010 per pay item and one
// S-1020 per lotação.
std::vector<TableEventItem> TableEventItems(const EmployerTables& tables);

// The line of an item in the dialog's list: event, code, description.
std::string TableEventLine(const EmployerTables& tables, const TableEventItem& item);

// Writes the items into lot files 1.xml, 2.xml ... of `folder`, after
// removing every file the folder holds. The run stops after the first event
// that set the XML error flag; it then leaves no lot file behind. Returns
// the lot files written, none when the run failed or `folder` is empty (no
// XML folder could be found). `hooks` receive the run's lots and events.
std::vector<std::string> WriteTableEvents(ui::Window* owner, const EmployerTables& tables,
                                          const std::vector<TableEventItem>& items,
                                          const EventChoices& choices, bool fapBox,
                                          const std::string& folder, const DateTime& run,
                                          const EventRunHooks& hooks = {});

}  // namespace tv
