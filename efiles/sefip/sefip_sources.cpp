/*
 * Reads the responsible-person, employer, worker, job-title and leave registers through
 * ForEachRecord and copies their fields into the plain structs that the SEFIP files use. The
 * callbacks return true to keep reading and false to stop, and ReadDeclarer and ReadEmployerData
 * stop that way once they have a match. Employers and workers are matched on the first 10
 * characters of their codes. ReadWorkersOf reads the workers first, then fills each worker's CBO
 * from the job titles and appends its leaves, reaching the stored workers through pointers into
 * the map it returns.
 */
#include "efiles/sefip/sefip_sources.h"

#include "registers/employer_register.h"
#include "registers/job_title_register.h"
#include "registers/leave_register.h"
#include "registers/register_records.h"
#include "registers/responsible_register.h"
#include "registers/worker_register.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Fields shared by the employer and the responsible-person records.
enum PartyField : int {
  kPartyName = 1,
  kPartyContact = 2,
  kPartyStreet = 3,
  kPartyNumber = 4,
  kPartyComplement = 5,
  kPartyDistrict = 7,
  kPartyCep = 8,
  kPartyCity = 9,
  kPartyState = 10,
  kPartyCpfCnpj = 16,
  kPartyCei = 17,
  kPartyAreaCode = 18,
  kPartyPhone = 19,
  kPartyEmail = 22,
};

enum EmployerExtraField : int {
  kEmployerCnae = 30,
  kEmployerSize = 32,
  kEmployerRat = 34,
  kEmployerFpas = 47,
  kEmployerOtherEntities = 49,
};

enum WorkerExtraField : int {
  kWorkerCep = 8,
  kWorkerPis = 19,
  kWorkerCtpsNumber = 20,
  kWorkerCtpsSeries = 21,
  kWorkerCtpsState = 22,
  kWorkerBirth = 29,
  kWorkerSex = 39,
  kWorkerRace = 40,
  kWorkerDisability = 41,
  kWorkerSchooling = 42,
  kWorkerOptionDate = 69,
  kWorkerCategory = 81,
  kWorkerAgent = 82,
  kWorkerWeeklyHours = 89,
};

// Field numbers of the job-title register: the code is field 0, the employer's code is field 3 and
// the CBO is field 4.
enum JobTitleField : int { kJobCode = 0, kJobEmployer = 3, kJobCbo = 4 };

// Fills only the fields common to employers and the responsible person. CPF/CNPJ and CEI are kept
// as typed, and SefipInscriptionOf decides later which of them is valid.
void ReadParty(const RegisterDef& def, const RecordView& r, DeclarerData& out) {
  auto f = [&](int i) { return r.Field(def, i); };
  out.name = f(kPartyName);
  out.contact = f(kPartyContact);
  out.address = JoinAddress(f(kPartyStreet), f(kPartyNumber), f(kPartyComplement));
  out.district = f(kPartyDistrict);
  out.cep = DigitsOnly(f(kPartyCep), 8);
  out.city = f(kPartyCity);
  out.state = f(kPartyState);
  out.areaCode = DigitsOnly(f(kPartyAreaCode), 4);
  out.phone = DigitsOnly(f(kPartyPhone));
  // Keeps the rightmost 8 digits for the 8-digit part of "telefone". For example, "11912345678"
  // becomes "12345678".
  if (out.phone.size() > 8) out.phone = out.phone.substr(out.phone.size() - 8);
  out.email = f(kPartyEmail);
  out.cpfCnpj = f(kPartyCpfCnpj);
  out.cei = f(kPartyCei);
}

// Codes shorter than 10 characters are returned whole, and an empty code gives an empty key.
// Employer and worker keys must both pass through this function to compare equal.
std::string Key10(const std::string& code) { return code.substr(0, 10); }

// The record number is kept so ReadEmployerData can find the employer again. The key groups the
// employer's workers in ReadWorkersOf.
void FillEmployer(const RegisterDef& def, const RecordView& r, EmployerData& out) {
  ReadParty(def, r, out);
  auto f = [&](int i) { return r.Field(def, i); };
  out.record = r.number;
  out.key = Key10(f(kEmployerCode));
  out.cnae = DigitsOnly(f(kEmployerCnae), 7);
  out.taxClass = f(kEmployerTaxClass);
  out.size = f(kEmployerSize);
  out.rat = DigitsOnly(f(kEmployerRat));
  out.fpas = DigitsOnly(f(kEmployerFpas), 3);
  out.otherEntities = DigitsOnly(f(kEmployerOtherEntities), 4);
}

template <typename Visit>
void ForEachEmployer(Visit visit) {
  const RegisterDef& def = EmployerRegister();
  ForEachRecord(def, [&](const RecordView& r) { return visit(def, r); });
}

}  // namespace

std::string JoinAddress(const std::string& street, const std::string& number,
                        const std::string& complement) {
  std::string out;
  for (const std::string* part : {&street, &number, &complement}) {
    if (part->empty()) continue;
    if (!out.empty()) out += ' ';
    out += *part;
  }
  return out;
}

bool SimplesOption(const EmployerData& e) {
  std::string cls = DigitsOnly(e.taxClass);
  return cls == "01" || cls == "1" || cls == "03" || cls == "3";
}

// Only the first responsible record is read. When there is none, `out` is left as it was and the
// function returns false.
bool ReadDeclarer(DeclarerData& out) {
  const RegisterDef& def = ResponsibleRegister();
  bool found = false;
  ForEachRecord(def, [&](const RecordView& r) {
    ReadParty(def, r, out);
    found = true;
    return false;
  });
  return found;
}

// Scans the records in order until the record number matches. `out` is written only on a match.
bool ReadEmployerData(long record, EmployerData& out) {
  bool found = false;
  ForEachEmployer([&](const RegisterDef& def, const RecordView& r) {
    if (r.number != record) return true;
    FillEmployer(def, r, out);
    found = true;
    return false;
  });
  return found;
}

// Adds an empty element and fills it in place at the back of the list.
std::vector<EmployerData> ReadEmployers() {
  std::vector<EmployerData> out;
  ForEachEmployer([&](const RegisterDef& def, const RecordView& r) {
    out.emplace_back();
    FillEmployer(def, r, out.back());
    return true;
  });
  return out;
}

// Workers whose employer key is not in the set are skipped. When two workers share a key, the
// later one wins in both byKey and jobOfWorker, so the CBO and the leaves go to it.
std::map<std::string, std::vector<WorkerData>> ReadWorkersOf(
    const std::set<std::string>& employerKeys) {
  std::map<std::string, std::vector<WorkerData>> out;
  std::map<std::string, WorkerData*> byKey;
  std::map<std::string, std::string> jobOfWorker;  // worker key -> employer key + job code
  const RegisterDef& wdef = WorkerRegister();
  std::vector<std::pair<std::string, size_t>> order;  // employer key, index
  ForEachRecord(wdef, [&](const RecordView& r) {
    auto f = [&](int i) { return r.Field(wdef, i); };
    std::string employer = Key10(f(kWorkerEmployer));
    if (!employerKeys.count(employer)) return true;
    WorkerData w;
    w.record = r.number;
    w.key = Key10(f(kWorkerCode));
    w.employerKey = employer;
    w.name = f(kWorkerName);
    w.pis = DigitsOnly(f(kWorkerPis));
    w.cpf = DigitsOnly(f(kWorkerCpf));
    w.ctpsNumber = DigitsOnly(f(kWorkerCtpsNumber));
    w.ctpsSeries = DigitsOnly(f(kWorkerCtpsSeries));
    w.ctpsState = f(kWorkerCtpsState);
    w.category = f(kWorkerCategory);
    w.agent = f(kWorkerAgent);
    w.sex = f(kWorkerSex);
    w.race = f(kWorkerRace);
    w.disability = f(kWorkerDisability);
    w.schooling = f(kWorkerSchooling);
    w.admissionType = f(kWorkerAdmissionType);
    w.contractType = f(kWorkerContractType);
    w.weeklyHours = f(kWorkerWeeklyHours);
    w.cep = DigitsOnly(f(kWorkerCep), 8);
    w.leavingCause = f(kWorkerLeavingCause);
    w.admission = ParseDate(f(kWorkerAdmissionDate));
    w.option = ParseDate(f(kWorkerOptionDate));
    w.birth = ParseDate(f(kWorkerBirth));
    w.leaving = ParseDate(f(kWorkerLeavingDate));
    w.baseSalary = ParseNumberComma(f(kWorkerBaseSalary));
    // Job codes are unique only within an employer, hence the composite key, e.g. "EMP0000001|12".
    jobOfWorker[w.key] = employer + "|" + f(kWorkerJobTitle);
    out[employer].push_back(std::move(w));
    return true;
  });
  // The pointers are taken only after every push_back has finished, because a push_back can
  // reallocate a vector and move its workers.
  for (auto& [employer, workers] : out)
    for (WorkerData& w : workers) byKey[w.key] = &w;

  std::map<std::string, std::string> cboOfJob;  // employer key + job code -> CBO
  const RegisterDef& jdef = JobTitleRegister();
  ForEachRecord(jdef, [&](const RecordView& r) {
    // A job key that appears twice keeps the CBO of the later record.
    cboOfJob[Key10(r.Field(jdef, kJobEmployer)) + "|" + r.Field(jdef, kJobCode)] =
        DigitsOnly(r.Field(jdef, kJobCbo));
    return true;
  });
  for (auto& [workerKey, job] : jobOfWorker) {
    auto cbo = cboOfJob.find(job);
    // Every key in jobOfWorker was also put into byKey, so the lookup here always finds a worker.
    if (cbo != cboOfJob.end()) byKey[workerKey]->cbo = cbo->second;
  }

  const RegisterDef& ldef = LeaveRegister();
  ForEachRecord(ldef, [&](const RecordView& r) {
    // Leaves of workers outside the chosen employers are ignored.
    auto w = byKey.find(Key10(r.Field(ldef, kLeaveWorker)));
    if (w == byKey.end()) return true;
    w->second->leaves.push_back({r.Field(ldef, kLeaveReason), ParseDate(r.Field(ldef, kLeaveStart)),
                                 ParseDate(r.Field(ldef, kLeaveEnd))});
    return true;
  });
  return out;
}

}  // namespace tv
