/*
 * Lists and writes every worker event that a run's sources can produce. WorkerEventItems turns the
 * source vectors into (code, index) items in a fixed order. WorkerEventLine uses Describe to turn
 * an item into one display row. WriteWorkerEvent sends an item to the writer for its code. Each
 * item's index refers to the vector its code belongs to, so items are only meaningful with the
 * sources they were built from. WriteWorkerEvents passes the items to WriteEvents, which calls
 * WriteWorkerEvent once per index with the lot it manages.
 */
#include "efiles/worker_event_run.h"

#include "efiles/contract_event.h"
#include "efiles/event_run.h"
#include "efiles/personal_data_event.h"
#include "efiles/tsv_event.h"
#include "platform/ui/utf8.h"

namespace tv {

namespace {

std::string LeaveDescription(const LeaveEventData& leave) {
  // Start and End describe one date each. Vacation leaves the switch and is described as a period
  // from start to end.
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

// The worker an item is about and what happens to him.
struct ItemText {
  const EventWorker* worker;
  std::string description;
};

ItemText Describe(const WorkerEventSources& sources, const WorkerEventItem& item) {
  const std::string& code = item.code;
  // The four admission codes all read the same admissions entry. Change events show the run's
  // common changeDate instead of a date from the worker.
  if (code == "S-2190" || code == "S-2200" || code == "S-2205" || code == "S-2206") {
    const AdmissionEventData& a = sources.admissions[item.index];
    return {&a.worker, code == "S-2190"   ? "Admissão preliminar " + a.admissionDate
                       : code == "S-2200" ? "Admissão " + a.admissionDate
                       : code == "S-2205" ? "Alteração cadastral " + sources.changeDate
                                          : "Alteração contratual " + sources.changeDate};
  }
  if (code == "S-2300" || code == "S-2306" || code == "S-2399") {
    const TsvEventData& t = sources.tsvWorkers[item.index];
    return {&t.person.worker, code == "S-2300"   ? "Início " + t.person.admissionDate
                              : code == "S-2306" ? "Alteração contratual " + sources.changeDate
                                                 : "Término " + t.leavingDate};
  }
  if (code == "S-2220") {
    const HealthCertificateData& c = sources.certificates[item.index];
    return {&c.worker, "ASO " + c.date};
  }
  if (code == "S-2221") {
    const ToxicologicalExamData& x = sources.toxicologicalExams[item.index];
    return {&x.worker, "Exame toxicológico " + x.date};
  }
  if (code == "S-2240") {
    const ExposureEventData& x = sources.exposures[item.index];
    return {&x.worker, "Condição ambiental " + x.start};
  }
  if (code == "S-2230")
    return {&sources.leaves[item.index].worker, LeaveDescription(sources.leaves[item.index])};
  // Any code not matched above is treated as a termination, which is how S-2299 items are
  // described.
  const TerminationEventData& t = sources.terminations[item.index];
  return {&t.worker, "Desligamento " + t.leavingDate + " (motivo " + t.cause + ")"};
}

}  // namespace

std::vector<WorkerEventItem> WorkerEventItems(const WorkerEventSources& sources) {
  std::vector<WorkerEventItem> items;
  // Each admission yields four items, grouped by code: first every S-2190, then every S-2200, and
  // so on. For example, two admissions, one active and one leaving non-link worker, and one leave
  // give 8 + 1 + 1 + 1 + 1 = 12 items.
  for (const char* code : {"S-2190", "S-2200", "S-2205", "S-2206"})
    for (size_t i = 0; i < sources.admissions.size(); ++i) items.push_back({code, i});
  // A non-link worker with no leaving date gets start and change items. One with a leaving date
  // gets only S-2399, which is listed last, after the terminations.
  for (size_t i = 0; i < sources.tsvWorkers.size(); ++i)
    if (sources.tsvWorkers[i].leavingDate.empty()) items.push_back({"S-2300", i});
  for (size_t i = 0; i < sources.tsvWorkers.size(); ++i)
    if (sources.tsvWorkers[i].leavingDate.empty()) items.push_back({"S-2306", i});
  for (size_t i = 0; i < sources.certificates.size(); ++i) items.push_back({"S-2220", i});
  for (size_t i = 0; i < sources.toxicologicalExams.size(); ++i) items.push_back({"S-2221", i});
  for (size_t i = 0; i < sources.exposures.size(); ++i) items.push_back({"S-2240", i});
  for (size_t i = 0; i < sources.leaves.size(); ++i) items.push_back({"S-2230", i});
  for (size_t i = 0; i < sources.terminations.size(); ++i) items.push_back({"S-2299", i});
  for (size_t i = 0; i < sources.tsvWorkers.size(); ++i)
    if (!sources.tsvWorkers[i].leavingDate.empty()) items.push_back({"S-2399", i});
  return items;
}

std::string WorkerEventLine(const WorkerEventSources& sources, const WorkerEventItem& item) {
  const ItemText text = Describe(sources, item);
  // Pads the code, key and name into columns of 8, 12 and 32 characters, followed by the
  // description.
  return ui::LeftIn(item.code, 8) + ui::LeftIn(text.worker->key, 12) +
         ui::LeftIn(text.worker->name, 32) + text.description;
}

void WriteWorkerEvent(ui::Window* owner, LotState& lot, const WorkerEventSources& sources,
                      const WorkerEventItem& item, const EventChoices& choices,
                      const EventRunHooks& hooks) {
  const EventEmployer& e = sources.tables.employer;
  const Transmitter& tr = sources.tables.transmitter;
  const std::string& code = item.code;
  const size_t i = item.index;
  // Change events receive the run's changeDate. Any code not listed, which is the S-2230 items
  // here, writes a leave together with the processes table.
  if (code == "S-2190")
    WriteS2190(owner, lot, e, tr, sources.admissions[i], choices, hooks);
  else if (code == "S-2200")
    WriteS2200(owner, lot, e, tr, sources.admissions[i], choices, hooks);
  else if (code == "S-2205")
    WriteS2205(owner, lot, e, tr, sources.admissions[i], sources.changeDate, choices, hooks);
  else if (code == "S-2206")
    WriteS2206(owner, lot, e, tr, sources.admissions[i], sources.changeDate, choices, hooks);
  else if (code == "S-2300")
    WriteS2300(owner, lot, e, tr, sources.tsvWorkers[i], choices, hooks);
  else if (code == "S-2306")
    WriteS2306(owner, lot, e, tr, sources.tsvWorkers[i], sources.changeDate, choices, hooks);
  else if (code == "S-2399")
    WriteS2399(owner, lot, e, tr, sources.tsvWorkers[i], choices, hooks);
  else if (code == "S-2220")
    WriteS2220(owner, lot, e, tr, sources.certificates[i], choices, hooks);
  else if (code == "S-2221")
    WriteS2221(owner, lot, e, tr, sources.toxicologicalExams[i], choices, hooks);
  else if (code == "S-2240")
    WriteS2240(owner, lot, e, tr, sources.exposures[i], choices, hooks);
  else if (code == "S-2299")
    WriteS2299(owner, lot, e, tr, sources.terminations[i], choices, hooks);
  else
    WriteS2230(owner, lot, e, tr, sources.leaves[i], sources.tables.processes, choices, hooks);
}

std::vector<std::string> WriteWorkerEvents(ui::Window* owner, const WorkerEventSources& sources,
                                           const std::vector<WorkerEventItem>& items,
                                           const EventChoices& choices, const std::string& folder,
                                           const DateTime& run, const EventRunHooks& hooks) {
  // WriteEvents controls how many items are written and into which lot. The callback only maps its
  // index back to the item and writes it with the hooks it is given.
  return WriteEvents(
      owner, items.size(),
      [&](LotState& lot, size_t i, const EventRunHooks& hooks) {
        WriteWorkerEvent(owner, lot, sources, items[i], choices, hooks);
      },
      folder, run, hooks);
}

}  // namespace tv
