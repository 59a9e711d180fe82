/*
 * Gathers what the admission and internship events read from the registers. ReadAdmission copies a
 * worker record's fields through the caller's field reader and maps the union code to a CNPJ.
 * AddAdmissionDependants and AddInternships each walk one register once. They match records to
 * workers by trimmed worker key and fill in the matched worker's data through pointers held in a
 * local map. The callers' worker objects must therefore stay where they are for the length of each
 * call.
 */
#include "efiles/admission_source.h"

#include "payroll/receipt/dependant_counts.h"
#include "registers/dependant_register.h"
#include "registers/f39_register.h"
#include "registers/register_records.h"
#include "registers/worker_link_register.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Worker record fields of the admission.
enum : int {
  // These worker record field numbers decide which text lands in each member of
  // AdmissionEventData. Renumbering one moves data between event fields.
  kBirthDate = 29,
  kNationality = 34,
  kSex = 39,
  kRace = 40,
  kEducation = 42,
  kMaritalStatus = 43,
  kAdmissionDate = 68,
  kAdmissionType = 72,
  kContractType = 76,
  kContractEnd = 77,
  kActivity = 83,
  kUnion = 86,
  kSalaryType = 113,
  kBaseSalary = 114,
};

// Dependant register fields not named by the register.
constexpr int kDependantCpf = 4, kDependantSex = 5, kDependantType = 6, kDependantIncapable = 10;

}  // namespace

AdmissionEventData ReadAdmission(const EventWorker& worker,
                                 const std::function<std::string(int)>& field,
                                 const std::map<std::string, std::string>& unions) {
  AdmissionEventData a;
  a.worker = worker;
  a.sex = field(kSex);
  a.race = field(kRace);
  a.education = field(kEducation);
  a.maritalStatus = field(kMaritalStatus);
  a.birthDate = field(kBirthDate);
  a.nationality = field(kNationality);
  a.admissionDate = field(kAdmissionDate);
  a.admissionType = field(kAdmissionType);
  a.activity = field(kActivity);
  a.contractType = field(kContractType);
  a.contractEnd = field(kContractEnd);
  a.salaryUnit = field(kSalaryType);
  // The salary is the only field parsed here. The others stay as raw text and are checked against
  // the tables later, when the events are written.
  a.salary = ParseNumber(field(kBaseSalary));
  // The union code is trimmed before the lookup. A code missing from `unions` leaves unionCnpj
  // empty.
  auto union_ = unions.find(Trim(field(kUnion)));
  if (union_ != unions.end()) a.unionCnpj = union_->second;
  return a;
}

void AddAdmissionDependants(const std::vector<AdmissionEventData*>& workers) {
  // With no workers, the dependant register is not read at all.
  if (workers.empty()) return;
  std::map<std::string, AdmissionEventData*> byKey;
  // emplace keeps the first pointer for a repeated trimmed key. A second worker with the same key
  // therefore gets no dependants.
  for (AdmissionEventData* a : workers) byKey.emplace(Trim(a->worker.key), a);
  const RegisterDef& def = DependantRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    auto field = [&](int f) { return r.Field(def, f); };
    // Records of any kind other than family dependants are skipped, and so are records whose
    // worker is not in the list.
    if (DependantKindOf(r) != kDependantFamily) return true;
    auto worker = byKey.find(Trim(field(kDependantWorker)));
    if (worker == byKey.end()) return true;
    // The braces follow the member order of AdmissionDependant, so the type (field 6) comes first
    // and the register numbers do not set the order. Reordering either side would swap values
    // silently.
    worker->second->dependants.push_back({field(kDependantType), field(kDependantName),
                                          field(kDependantBirth), field(kDependantCpf),
                                          field(kDependantSex), field(kDependantFamilyAllowance),
                                          field(kDependantIrrf), field(kDependantIncapable)});
    return true;
  });
}

void AddInternships(std::vector<TsvEventData>& workers) {
  std::map<std::string, TsvEventData*> byKey;
  // Only interns enter the map. When there are none, the register is not opened.
  for (TsvEventData& t : workers)
    if (IsIntern(t.person.worker)) byKey.emplace(Trim(t.person.worker.key), &t);
  if (byKey.empty()) return;
  const RegisterDef& def = InternshipRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    auto field = [&](int f) { return r.Field(def, f); };
    // The kind is compared as trimmed text with the decimal text of kInternshipKind, so a kind
    // padded with spaces still matches.
    if (Trim(field(kF39KindField)) != std::to_string(kInternshipKind)) return true;
    auto worker = byKey.find(Trim(field(kF39Owner)));
    if (worker == byKey.end()) return true;
    worker->second->internship = {field(kInternshipNature),   field(kInternshipLevel),
                                  field(kInternshipArea),     field(kInternshipPolicy),
                                  field(kInternshipEnd),      field(kInternshipSchool),
                                  field(kInternshipSchoolName), field(kInternshipAgent),
                                  field(kInternshipSupervisor)};
    // Removing the worker after his first record makes his later records miss the map. That is
    // what makes the first record count.
    byKey.erase(worker);
    return true;
  });
}

}  // namespace tv
