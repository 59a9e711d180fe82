/*
 * Lists the table events of an employer's tables in the order they must be sent, formats the list
 * line of each one, and writes the chosen ones through WriteEvents. Each item holds an event code
 * and an index into the table that code reads. For example, {"S-1010", 2} is the third pay item.
 * WriteTableEvents turns each item into a writer that dispatches on the code to the matching event
 * function.
 */
#include "efiles/table_event_run.h"

#include <cstdio>

#include "efiles/event_run.h"
#include "efiles/process_event.h"

namespace tv {

namespace {

// Any code other than the four named ones is written as S-1070 from `processes[item.index]`.
// S-1005 gets a copy of the establishment with the dialog's FAP box set.
void WriteItem(ui::Window* owner, LotState& lot, const EmployerTables& t,
               const TableEventItem& item, const EventChoices& choices, bool fapBox,
               const EventRunHooks& hooks) {
  if (item.code == "S-1000") {
    WriteS1000(owner, lot, t.employer, t.transmitter, t.employerData, choices, hooks);
  } else if (item.code == "S-1005") {
    EstablishmentEventData establishment = t.establishment;
    establishment.fapBox = fapBox;
    WriteS1005(owner, lot, t.employer, t.transmitter, establishment, t.processes, choices, hooks);
  } else if (item.code == "S-1010") {
    WriteS1010(owner, lot, t.employer, t.transmitter, t.payItems[item.index], t.processes, choices,
               hooks);
  } else if (item.code == "S-1020") {
    WriteS1020(owner, lot, t.employer, t.transmitter, t.lotations[item.index], t.processes,
               choices, hooks);
  } else {
    WriteS1070(owner, lot, t.employer, t.transmitter, t.processes[item.index], choices, hooks);
  }
}

}  // namespace

std::vector<TableEventItem> TableEventItems(const EmployerTables& tables) {
  // The service refuses an event that names a process it does not know yet,
  // and S-1005, S-1010 and S-1020 name processes: S-1070 goes before them.
  std::vector<TableEventItem> items = {{"S-1000", 0}};
  // Only processes with no worker become S-1070 items. Their indexes still point into the full
  // process table.
  for (size_t i = 0; i < tables.processes.size(); ++i)
    if (tables.processes[i].worker.empty()) items.push_back({"S-1070", i});
  items.push_back({"S-1005", 0});
  for (size_t i = 0; i < tables.payItems.size(); ++i) items.push_back({"S-1010", i});
  for (size_t i = 0; i < tables.lotations.size(); ++i) items.push_back({"S-1020", i});
  return items;
}

// The line is the event code in 8 columns, the record's code in 22 columns, then the description.
// For example, "S-1000", then the employer code padded to 22, then "Empregador".
std::string TableEventLine(const EmployerTables& t, const TableEventItem& item) {
  std::string code, description;
  if (item.code == "S-1000") {
    code = t.employer.code;
    description = "Empregador";
  } else if (item.code == "S-1005") {
    code = t.employer.code;
    description = "Estabelecimento";
  } else if (item.code == "S-1010") {
    code = t.payItems[item.index].code;
    description = t.payItems[item.index].description;
  } else if (item.code == "S-1020") {
    code = t.lotations[item.index].code;
    description = "Lotação tributária " + t.lotations[item.index].type;
  } else {
    code = t.processes[item.index].code;
    description = "Processo " + t.processes[item.index].number;
  }
  char line[128];
  // The 128-byte buffer cuts an overly long code, but the description is appended in full.
  std::snprintf(line, sizeof line, "%-8s%-22s", item.code.c_str(), code.c_str());
  return line + description;
}

std::vector<std::string> WriteTableEvents(ui::Window* owner, const EmployerTables& tables,
                                          const std::vector<TableEventItem>& items,
                                          const EventChoices& choices, bool fapBox,
                                          const std::string& folder, const DateTime& run,
                                          const EventRunHooks& hooks) {
  std::vector<EventWriter> writers;
  // Each writer copies its item but refers to the owner, tables, choices and fapBox of this call.
  // The writers are valid only while this function runs, inside WriteEvents.
  for (const TableEventItem& item : items)
    writers.push_back([&, item](LotState& lot, const EventRunHooks& h) {
      WriteItem(owner, lot, tables, item, choices, fapBox, h);
    });
  return WriteEvents(owner, writers, folder, run, hooks);
}

}  // namespace tv
