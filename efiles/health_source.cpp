/*
 * Reads the yearly health register file and turns its records into event data for the workers in
 * `byKey`. Each reader first collects parent records of one kind, either certificates or work
 * conditions. It then makes further passes for the child kinds and attaches each child to the
 * parent with the same worker key and number. Parents must be read first, since children are
 * matched only against the vector already filled; a child with no such parent is dropped.
 */
#include "efiles/health_source.h"

#include <functional>
#include <iterator>

#include "registers/health_register.h"
#include "registers/register_records.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// The first field of a kind after the shared ones.
constexpr int kOwn = kHealthFirstOwn;

using FieldOf = std::function<std::string(int)>;

// Calls `visit` with the worker and the fields of each record of `kind` of
// the health file of `year` that belongs to a worker of `byKey`.
void ForEachWorkerRecord(const std::map<std::string, const EventWorker*>& byKey, int year,
                         int kind,
                         const std::function<void(const EventWorker&, const FieldOf&)>& visit) {
  // The file name carries the year, so 2024 reads R63/F632024.DAT.
  const RegisterDef& def = HealthRegister(kind, "R63/F63" + std::to_string(year) + ".DAT");
  ForEachRecord(def, [&](const RecordView& r) {
    const FieldOf field = [&](int f) { return r.Field(def, f); };
    // The file mixes kinds; records of other kinds are skipped, and returning true keeps the
    // iteration going.
    if (Trim(field(kHealthKindField)) != std::to_string(kind)) return true;
    // Records of workers outside `byKey` are ignored.
    auto worker = byKey.find(Trim(field(kHealthWorker)));
    if (worker != byKey.end()) visit(*worker->second, field);
    return true;
  });
}

// The record of `records` of the worker whose number is the parent field.
template <typename Record>
Record* ParentOf(std::vector<Record>& records, const EventWorker& worker, const FieldOf& field) {
  // Linear search where the first match wins, so when a worker has duplicate numbers every child
  // goes to the first of them.
  for (Record& r : records)
    if (r.worker.key == worker.key && Trim(r.number) == Trim(field(kHealthParent))) return &r;
  return nullptr;
}

}  // namespace

std::vector<HealthCertificateData> ReadHealthCertificates(
    const std::map<std::string, const EventWorker*>& byKey, int year) {
  std::vector<HealthCertificateData> certificates;
  ForEachWorkerRecord(byKey, year, kHealthCertificate, [&](const EventWorker& w, const FieldOf& f) {
    HealthCertificateData c;
    c.worker = w;
    c.number = f(kHealthNumber);
    c.year = year;
    c.date = f(kHealthDate);
    // The own fields follow this order: type at kOwn, result at kOwn+1, and so on up to
    // coordinatorUf at kOwn+8.
    std::string* own[] = {&c.type,           &c.result,      &c.doctor,
                          &c.doctorCrm,      &c.doctorUf,    &c.coordinatorCpf,
                          &c.coordinator,    &c.coordinatorCrm, &c.coordinatorUf};
    for (int i = 0; i < static_cast<int>(std::size(own)); ++i) *own[i] = f(kOwn + i);
    certificates.push_back(c);
  });
  ForEachWorkerRecord(byKey, year, kMedicalExam, [&](const EventWorker& w, const FieldOf& f) {
    // The pointer stays valid because this pass adds no certificates, only exams.
    if (HealthCertificateData* c = ParentOf(certificates, w, f))
      c->exams.push_back({f(kHealthDate), f(kOwn), f(kOwn + 1), f(kOwn + 2), f(kOwn + 3)});
  });
  return certificates;
}

std::vector<ExposureEventData> ReadExposures(
    const std::map<std::string, const EventWorker*>& byKey, int year) {
  std::vector<ExposureEventData> exposures;
  ForEachWorkerRecord(byKey, year, kWorkCondition, [&](const EventWorker& w, const FieldOf& f) {
    // Fields kOwn to kOwn+5 fill place through responsibleCpf in member order; agents and
    // equipment start empty.
    exposures.push_back({w, f(kHealthNumber), year, f(kHealthDate), f(kOwn), f(kOwn + 1),
                         f(kOwn + 2), f(kOwn + 3), f(kOwn + 4), f(kOwn + 5), {}, {}});
  });
  ForEachWorkerRecord(byKey, year, kHarmfulAgent, [&](const EventWorker& w, const FieldOf& f) {
    // Agent fields kOwn to kOwn+8 map in order onto code through epi.
    if (ExposureEventData* x = ParentOf(exposures, w, f))
      x->agents.push_back({f(kOwn), f(kOwn + 1), f(kOwn + 2), f(kOwn + 3), f(kOwn + 4),
                           f(kOwn + 5), f(kOwn + 6), f(kOwn + 7), f(kOwn + 8)});
  });
  ForEachWorkerRecord(byKey, year, kProtectiveEquipment,
                      [&](const EventWorker& w, const FieldOf& f) {
                        if (ExposureEventData* x = ParentOf(exposures, w, f))
                          x->equipment.push_back({f(kOwn), f(kOwn + 1), f(kOwn + 2)});
                      });
  return exposures;
}

std::vector<ToxicologicalExamData> ReadToxicologicalExams(
    const std::map<std::string, const EventWorker*>& byKey, int year) {
  std::vector<ToxicologicalExamData> exams;
  // Toxicological exams have no child kinds, so one pass suffices.
  ForEachWorkerRecord(byKey, year, kToxicologicalExam, [&](const EventWorker& w, const FieldOf& f) {
    exams.push_back({w, f(kHealthNumber), year, f(kHealthDate), f(kOwn), f(kOwn + 1), f(kOwn + 2),
                     f(kOwn + 3), f(kOwn + 4)});
  });
  return exams;
}

}  // namespace tv
