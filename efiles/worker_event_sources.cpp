#include "efiles/worker_event_sources.h"

#include <map>

#include "payroll/vacation/vacation_file.h"
#include "registers/leave_register.h"
#include "registers/employer_register.h"
#include "registers/party_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr int kWorkerCpf = 18;
constexpr int kWorkerCategory = 81;
constexpr int kWorkerKeyWidth = 10;
constexpr const char* kCompanyKind = "3";

std::vector<EventWorker> ReadWorkers(const std::string& employerKey) {
  const RegisterDef& def = WorkerRegister();
  std::vector<EventWorker> workers;
  ForEachRecord(def, [&](const RecordView& r) {
    if (Trim(r.Field(def, kWorkerEmployer)) != employerKey) return true;
    auto field = [&](int f) { return r.Field(def, f); };
    workers.push_back({field(kWorkerCode).substr(0, kWorkerKeyWidth), field(kWorkerName),
                       field(kWorkerCpf), field(kWorkerCategory), field(kWorkerRegistration)});
    return true;
  });
  return workers;
}

// The CNPJ (field 16) of every company of the register of companies, by
// code: the destination of a cession or mandate.
std::map<std::string, std::string> ReadCompanyDocuments() {
  const RegisterDef& def = PartyRegister();
  std::map<std::string, std::string> documents;
  ForEachRecord(def, [&](const RecordView& r) {
    if (r.Field(def, kPartyKind) == kCompanyKind)
      documents.emplace(Trim(r.Field(def, kPartyCode)), r.Field(def, kPartyDocument));
    return true;
  });
  return documents;
}

void ReadLeaves(const std::map<std::string, const EventWorker*>& byKey,
                std::vector<LeaveEventData>& starts, std::vector<LeaveEventData>& ends) {
  const std::map<std::string, std::string> companies = ReadCompanyDocuments();
  const RegisterDef& def = LeaveRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    auto field = [&](int f) { return r.Field(def, f); };
    if (Trim(field(kLeaveKindField)) != std::to_string(kLeaveKind)) return true;
    auto worker = byKey.find(Trim(field(kLeaveWorker)));
    if (worker == byKey.end()) return true;
    LeaveEventData leave;
    leave.worker = *worker->second;
    leave.secondKey = field(kLeaveNumber);
    leave.reason = field(kLeaveReason);
    leave.start = field(kLeaveStart);
    leave.end = field(kLeaveEnd);
    leave.sameReason = field(kLeaveSameReason);
    leave.traffic = field(kLeaveTraffic);
    leave.note = field(kLeaveNote);
    auto company = companies.find(Trim(field(kLeaveDestination)));
    if (company != companies.end()) leave.destinationCnpj = company->second;
    leave.onus = field(kLeaveOnus);
    leave.rectification = field(kLeaveRectification);
    starts.push_back(leave);
    if (!leave.end.empty()) {
      leave.source = LeaveSource::End;
      ends.push_back(leave);
    }
    return true;
  });
}

}  // namespace

bool ReadWorkerEventSources(long employerRecord, int vacationYear, WorkerEventSources& out) {
  if (!ReadEmployerTables(employerRecord, out.tables)) return false;
  out.workers = ReadWorkers(Trim(out.tables.employer.code.substr(0, kEmployerKeyWidth)));
  std::map<std::string, const EventWorker*> byKey;
  std::vector<std::string> keys;
  for (const EventWorker& w : out.workers) {
    byKey.emplace(Trim(w.key), &w);
    keys.push_back(w.key);
  }
  std::vector<LeaveEventData> ends;
  ReadLeaves(byKey, out.leaves, ends);
  out.leaves.insert(out.leaves.end(), ends.begin(), ends.end());
  for (const StoredVacation& s : ReadVacationsOf(keys, vacationYear, vacationYear)) {
    auto worker = byKey.find(Trim(s.vacation.workerKey));
    if (worker == byKey.end()) continue;
    LeaveEventData v;
    v.source = LeaveSource::Vacation;
    v.worker = *worker->second;
    v.secondKey = std::to_string(s.vacation.number);
    v.year = s.year;
    v.start = FormatDate(s.vacation.start);
    v.end = FormatDate(s.vacation.end);
    v.acquisitionStart = FormatDate(s.vacation.acquisitionStart);
    v.acquisitionEnd = FormatDate(s.vacation.acquisitionEnd);
    out.leaves.push_back(v);
  }
  return true;
}

}  // namespace tv
