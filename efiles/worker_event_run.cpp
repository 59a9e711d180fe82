#include "efiles/worker_event_run.h"

#include "efiles/contract_event.h"
#include "efiles/event_run.h"
#include "efiles/personal_data_event.h"
#include "platform/ui/utf8.h"

namespace tv {

namespace {

std::string LeaveDescription(const LeaveEventData& leave) {
  switch (leave.source) {
    case LeaveSource::Start:
      return "Início do afastamento " + leave.start + " (motivo " + leave.reason + ")";
    case LeaveSource::End:
      return "Fim do afastamento " + leave.end + " (motivo " + leave.reason + ")";
    case LeaveSource::Vacation:
      break;
  }
  return "Férias " + leave.start + " a " + leave.end;
}

}  // namespace

std::vector<WorkerEventItem> WorkerEventItems(const WorkerEventSources& sources) {
  std::vector<WorkerEventItem> items;
  for (size_t i = 0; i < sources.admissions.size(); ++i) items.push_back({"S-2200", i});
  for (size_t i = 0; i < sources.admissions.size(); ++i) items.push_back({"S-2205", i});
  for (size_t i = 0; i < sources.admissions.size(); ++i) items.push_back({"S-2206", i});
  for (size_t i = 0; i < sources.leaves.size(); ++i) items.push_back({"S-2230", i});
  for (size_t i = 0; i < sources.terminations.size(); ++i) items.push_back({"S-2299", i});
  return items;
}

std::string WorkerEventLine(const WorkerEventSources& sources, const WorkerEventItem& item) {
  const EventWorker* worker = nullptr;
  std::string description;
  if (item.code == "S-2200" || item.code == "S-2205" || item.code == "S-2206") {
    const AdmissionEventData& a = sources.admissions[item.index];
    worker = &a.worker;
    description = item.code == "S-2200"   ? "Admissão " + a.admissionDate
                  : item.code == "S-2205" ? "Alteração cadastral " + sources.changeDate
                                          : "Alteração contratual " + sources.changeDate;
  } else if (item.code == "S-2230") {
    worker = &sources.leaves[item.index].worker;
    description = LeaveDescription(sources.leaves[item.index]);
  } else {
    const TerminationEventData& t = sources.terminations[item.index];
    worker = &t.worker;
    description = "Desligamento " + t.leavingDate + " (motivo " + t.cause + ")";
  }
  return ui::LeftIn(item.code, 8) + ui::LeftIn(worker->key, 12) + ui::LeftIn(worker->name, 32) +
         description;
}

void WriteWorkerEvent(ui::Window* owner, LotState& lot, const WorkerEventSources& sources,
                      const WorkerEventItem& item, const EventChoices& choices,
                      const EventRunHooks& hooks) {
  const EmployerTables& t = sources.tables;
  if (item.code == "S-2200") {
    WriteS2200(owner, lot, t.employer, t.transmitter, sources.admissions[item.index], choices,
               hooks);
    return;
  }
  if (item.code == "S-2205") {
    WriteS2205(owner, lot, t.employer, t.transmitter, sources.admissions[item.index],
               sources.changeDate, choices, hooks);
    return;
  }
  if (item.code == "S-2206") {
    WriteS2206(owner, lot, t.employer, t.transmitter, sources.admissions[item.index],
               sources.changeDate, choices, hooks);
    return;
  }
  if (item.code == "S-2299") {
    WriteS2299(owner, lot, t.employer, t.transmitter, sources.terminations[item.index], choices,
               hooks);
    return;
  }
  WriteS2230(owner, lot, t.employer, t.transmitter, sources.leaves[item.index], t.processes,
             choices, hooks);
}

std::vector<std::string> WriteWorkerEvents(ui::Window* owner, const WorkerEventSources& sources,
                                           const std::vector<WorkerEventItem>& items,
                                           const EventChoices& choices, const std::string& folder,
                                           const DateTime& run, const EventRunHooks& hooks) {
  return WriteEvents(
      owner, items.size(),
      [&](LotState& lot, size_t i, const EventRunHooks& hooks) {
        WriteWorkerEvent(owner, lot, sources, items[i], choices, hooks);
      },
      folder, run, hooks);
}

}  // namespace tv
