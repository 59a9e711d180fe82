#include "efiles/health_source.h"

#include <iterator>

#include "registers/health_register.h"
#include "registers/register_records.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// The fields of a certificate (kind 100) and of an exam (kind 110) after
// the shared ones.
enum : int { kCertificateType = 5, kExamProcedure = 5 };

}  // namespace

std::vector<HealthCertificateData> ReadHealthCertificates(
    const std::map<std::string, const EventWorker*>& byKey, int year) {
  const std::string file = "R63/F63" + std::to_string(year) + ".DAT";
  std::vector<HealthCertificateData> certificates;
  const RegisterDef& def = HealthRegister(kHealthCertificate, file);
  ForEachRecord(def, [&](const RecordView& r) {
    auto field = [&](int f) { return r.Field(def, f); };
    if (Trim(field(kHealthKindField)) != std::to_string(kHealthCertificate)) return true;
    auto worker = byKey.find(Trim(field(kHealthWorker)));
    if (worker == byKey.end()) return true;
    HealthCertificateData c;
    c.worker = *worker->second;
    c.number = field(kHealthNumber);
    c.year = year;
    c.date = field(kHealthDate);
    std::string* own[] = {&c.type,           &c.result,      &c.doctor,
                          &c.doctorCrm,      &c.doctorUf,    &c.coordinatorCpf,
                          &c.coordinator,    &c.coordinatorCrm, &c.coordinatorUf};
    for (int i = 0; i < static_cast<int>(std::size(own)); ++i)
      *own[i] = field(kCertificateType + i);
    certificates.push_back(c);
    return true;
  });
  if (certificates.empty()) return certificates;
  const RegisterDef& exams = HealthRegister(kMedicalExam, file);
  ForEachRecord(exams, [&](const RecordView& r) {
    auto field = [&](int f) { return r.Field(exams, f); };
    if (Trim(field(kHealthKindField)) != std::to_string(kMedicalExam)) return true;
    for (HealthCertificateData& c : certificates)
      if (Trim(c.worker.key) == Trim(field(kHealthWorker)) &&
          Trim(c.number) == Trim(field(kHealthParent)))
        c.exams.push_back({field(kHealthDate), field(kExamProcedure), field(kExamProcedure + 1),
                           field(kExamProcedure + 2), field(kExamProcedure + 3)});
    return true;
  });
  return certificates;
}

}  // namespace tv
