/*
 * Gathers, for one employer, what the worker events and the payroll events are written from,
 * reading the worker, party, leave and pay item registers along with stored receipts, vacation
 * files and health files. ReadWorkers turns each of the employer's worker records into WorkerFacts
 * once. ReadWorkerEventSources sorts those facts by category class into admissions, workers
 * without employment link and terminations, and matches leaves, vacations and health records to
 * workers through a key map built over out.workers. ReadPayrollEventSources uses the same facts
 * with a receipt history loaded for up to three competences. Both first reset their output and
 * return false only when the employer tables cannot be read.
 */
#include "efiles/worker_event_sources.h"

#include <cstdlib>
#include <map>

#include "efiles/admission_source.h"
#include "efiles/health_source.h"
#include "payroll/pay_item_register.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_type_rules.h"
#include "payroll/rounding.h"
#include "payroll/termination/notice_rules.h"
#include "payroll/termination/termination_causes.h"
#include "payroll/vacation/vacation_file.h"
#include "payroll/worker_category.h"
#include "registers/employer_register.h"
#include "registers/leave_register.h"
#include "registers/party_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr int kWorkerCpf = 18;
constexpr int kWorkerCategory = 81;
constexpr int kWorkerLotation = 85;
// Only this many leading characters of the code field form the worker key, so a longer code is cut
// to 10 characters before it is compared with the keys of leaves, vacations and receipts.
constexpr int kWorkerKeyWidth = 10;
// Party kinds are compared as text with the raw kind field, so a kind stored with spaces around it
// does not match.
constexpr const char* kUnionKind = "0";
constexpr const char* kCompanyKind = "3";

// A worker of the employer with what a termination and an admission read
// of him.
struct WorkerFacts {
  EventWorker id;
  std::string leaving, cause, noticeDate, noticeDays, noticeOption, admission, lotation;
  AdmissionEventData admissionEvent;
};

// The CNPJ (field 16) of every party of `kind` of the register of
// companies, by code: the destination of a cession or mandate (kind 3), the
// union of a worker (kind 0).
std::map<std::string, std::string> ReadPartyDocuments(const char* kind) {
  const RegisterDef& def = PartyRegister();
  std::map<std::string, std::string> documents;
  ForEachRecord(def, [&](const RecordView& r) {
    // Codes are trimmed, but documents are kept as stored; with two parties of one code, emplace
    // keeps the first one the scan meets.
    if (r.Field(def, kPartyKind) == kind)
      documents.emplace(Trim(r.Field(def, kPartyCode)), r.Field(def, kPartyDocument));
    return true;
  });
  return documents;
}

// Keeps only the records whose trimmed employer field equals `employerKey`. The union documents
// are read once, before the scan, and handed to ReadAdmission for each worker.
std::vector<WorkerFacts> ReadWorkers(const std::string& employerKey) {
  const RegisterDef& def = WorkerRegister();
  const std::map<std::string, std::string> unions = ReadPartyDocuments(kUnionKind);
  std::vector<WorkerFacts> workers;
  ForEachRecord(def, [&](const RecordView& r) {
    if (Trim(r.Field(def, kWorkerEmployer)) != employerKey) return true;
    auto field = [&](int f) { return r.Field(def, f); };
    // The key is cut to kWorkerKeyWidth characters; every other field is kept as the record holds
    // it, untrimmed.
    const EventWorker id{field(kWorkerCode).substr(0, kWorkerKeyWidth), field(kWorkerName),
                         field(kWorkerCpf), field(kWorkerCategory), field(kWorkerRegistration)};
    workers.push_back({id, field(kWorkerLeavingDate), field(kWorkerLeavingCause),
                       field(kWorkerNoticeDate), field(kWorkerNoticeDays),
                       field(kWorkerNoticeOption), field(kWorkerAdmissionDate),
                       field(kWorkerLotation), ReadAdmission(id, field, unions)});
    return true;
  });
  return workers;
}

// The code text of a pay item (field 0), as S-1010 writes it, and its
// nature (field 19).
struct PayItemName {
  std::string code, nature;
};

// Every pay item of the register by its number.
std::map<int, PayItemName> ReadPayItemCodes() {
  std::map<int, PayItemName> codes;
  // The number comes from atoi, so a code with no leading digits counts as 0; and since emplace
  // keeps the first, "010" and "10" both land on 10 and the later one is dropped.
  for (const PayItemRecord& r : ReadPayItemRegister())
    codes.emplace(std::atoi(r[kFieldCode].c_str()), PayItemName{r[kFieldCode], r[kFieldNature]});
  return codes;
}

// The entries of a receipt that have an amount; a pay item missing from
// the register keeps its number and has no nature.
std::vector<EventEntry> EventEntries(const StoredReceipt& receipt,
                                     const std::map<int, PayItemName>& codes) {
  std::vector<EventEntry> entries;
  for (const ReceiptEntry& e : receipt.entries) {
    // Entries with a zero amount are left out of the event.
    if (e.amount == 0) continue;
    auto item = codes.find(e.code);
    const PayItemName name =
        item == codes.end() ? PayItemName{std::to_string(e.code), ""} : item->second;
    entries.push_back({name.code, ParseNumber(e.reference), e.amount, name.nature});
  }
  return entries;
}

// Earnings less deductions; informative entries do not count.
double NetAmount(const StoredReceipt& receipt) {
  double net = 0;
  // Entries of any other kind are skipped, and the sum is rounded to cents once, at the end, not
  // entry by entry.
  for (const ReceiptEntry& e : receipt.entries)
    if (e.kind == kEarning || e.kind == kDeduction) net += EntrySign(e.kind) * e.amount;
  return RoundCents(net);
}

std::string DefaultLotation(const EmployerTables& tables) {
  // With no lotation in the employer's tables, "00001" is used; otherwise the first lotation.
  return tables.lotations.empty() ? "00001" : tables.lotations.front().code;
}

// The final receipt of the leaving month is the termination's.
bool IsTermination(const WorkerFacts& w, const Date& competence, int type) {
  // For example, a final receipt of month 3 of a year counts as the termination's only when the
  // worker has a cause and his leaving date is in month 3 of that same year.
  const Date leaving = ParseDate(w.leaving);
  return type == kFinalReceipt && !w.cause.empty() && leaving.year == competence.year &&
         leaving.month == competence.month;
}

// The end of the projection of a notice the employer pays, "" for any
// other notice.
std::string IndemnifiedNoticeEnd(const WorkerFacts& w) {
  const int cause = RuleCause(w.cause);
  // An empty notice option is passed as a blank character.
  const int kind = NoticeKindFor(cause, w.noticeOption.empty() ? ' ' : w.noticeOption[0]);
  if (kind != kNoticeByEmployer) return "";
  const Date leaving = ParseDate(w.leaving);
  const Date noticeDate = ParseDate(w.noticeDate);
  // A positive stored day count is used as it is. Otherwise the count runs from the admission date
  // to the start of the notice, which is the day after the notice date, or the leaving date when
  // there is no notice date.
  int days = std::atoi(w.noticeDays.c_str());
  if (days <= 0) {
    const Date start = noticeDate.Empty() ? leaving : NextDay(noticeDate);
    days = NoticeDays(ParseDate(w.admission), start, kind);
  }
  return FormatDate(ProjectNotice(noticeDate, leaving, days, kind, cause).end);
}

bool ReadTermination(const WorkerFacts& w, const std::map<int, PayItemName>& codes,
                     const std::string& defaultLotation, TerminationEventData& t) {
  const Date leaving = ParseDate(w.leaving);
  // Both a leaving date and a cause are needed; without either the worker has no termination.
  if (leaving.Empty() || w.cause.empty()) return false;
  // A worker without employment link ends with S-2399, not S-2299.
  if (CategoryClass(std::atoi(w.id.category.c_str())) != 0) return false;
  t.worker = w.id;
  t.cause = w.cause;
  t.leavingDate = w.leaving;
  t.noticeDate = w.noticeDate;
  t.noticeEnd = IndemnifiedNoticeEnd(w);
  t.lotation = w.lotation.empty() ? defaultLotation : w.lotation;
  t.receiptId = ReceiptDemonstrativeId(leaving.year, leaving.month, 0);
  StoredReceipt receipt;
  bool found = false;
  // The termination is still offered when the receipt cannot be read or does not exist; it then
  // just has no entries.
  if (ReadReceipt(nullptr, {1, leaving.month, leaving.year}, w.id.key, kFinalReceipt, receipt,
                  found) &&
      found)
    t.entries = EventEntries(receipt, codes);
  return true;
}

// Only records of the leave kind whose trimmed worker key is in `byKey` are read, so leaves of
// other employers' workers are skipped. A leave with an end date gives two events: its start goes
// to `starts` and a copy marked as End goes to `ends`.
void ReadLeaves(const std::map<std::string, const EventWorker*>& byKey,
                std::vector<LeaveEventData>& starts, std::vector<LeaveEventData>& ends) {
  const std::map<std::string, std::string> companies = ReadPartyDocuments(kCompanyKind);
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
    // The start is pushed before its source is changed, so it keeps the default source and only
    // the copy in `ends` is marked End.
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
  // Resetting first means the sources are left empty when the employer tables cannot be read.
  out = WorkerEventSources();
  if (!ReadEmployerTables(employerRecord, out.tables)) return false;
  const std::vector<WorkerFacts> facts =
      ReadWorkers(Trim(out.tables.employer.code.substr(0, kEmployerKeyWidth)));
  for (const WorkerFacts& w : facts) {
    out.workers.push_back(w.id);
    const int cls = CategoryClass(std::atoi(w.id.category.c_str()));
    // Class 0 goes to admissions only while it has no leaving date; classes 1 to 3 go to
    // tsvWorkers with or without one; any other class appears only in `workers`.
    if (cls == 0 && w.leaving.empty()) out.admissions.push_back(w.admissionEvent);
    if (cls >= 1 && cls <= 3) out.tsvWorkers.push_back({w.admissionEvent, {}, w.leaving});
  }
  // The pointers are taken only after admissions and tsvWorkers are complete, since a later
  // push_back could move their elements. They let one call add dependants to both lists.
  std::vector<AdmissionEventData*> persons;
  for (AdmissionEventData& a : out.admissions) persons.push_back(&a);
  for (TsvEventData& t : out.tsvWorkers) persons.push_back(&t.person);
  AddAdmissionDependants(persons);
  AddInternships(out.tsvWorkers);
  out.changeDate = FormatDate(Today());
  // The map points into out.workers, which does not grow after this point, so the pointers stay
  // valid. Its keys are trimmed, and with a duplicate trimmed key the first worker wins; `keys`
  // keeps the untrimmed keys for the vacation files.
  std::map<std::string, const EventWorker*> byKey;
  std::vector<std::string> keys;
  for (const EventWorker& w : out.workers) {
    byKey.emplace(Trim(w.key), &w);
    keys.push_back(w.key);
  }
  std::vector<LeaveEventData> ends;
  ReadLeaves(byKey, out.leaves, ends);
  // All leave ends come after all starts, and the vacations are appended after both.
  out.leaves.insert(out.leaves.end(), ends.begin(), ends.end());
  // The vacation file is read from `vacationYear` to the same year; vacations of workers not in
  // `byKey` are skipped.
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
  out.certificates = ReadHealthCertificates(byKey, vacationYear);
  out.exposures = ReadExposures(byKey, vacationYear);
  out.toxicologicalExams = ReadToxicologicalExams(byKey, vacationYear);
  const std::map<int, PayItemName> codes = ReadPayItemCodes();
  const std::string lotation = DefaultLotation(out.tables);
  // Terminations follow the order of the worker register.
  for (const WorkerFacts& w : facts) {
    TerminationEventData t;
    if (ReadTermination(w, codes, lotation, t)) out.terminations.push_back(t);
  }
  return true;
}

bool ReadPayrollEventSources(ui::Window* owner, long employerRecord, const Date& competence,
                             PayrollEventSources& out) {
  out = PayrollEventSources();
  if (!ReadEmployerTables(employerRecord, out.tables)) return false;
  const std::vector<WorkerFacts> facts =
      ReadWorkers(Trim(out.tables.employer.code.substr(0, kEmployerKeyWidth)));
  // For example, competence month 5 reads months 4 and 5. Month 1 reads December of the year
  // before and January. Month 12 reads months 11 and 12 and the thirteenth salary, month 13. A
  // competence of month 13 reads only itself.
  std::vector<Date> paidFrom = {competence};
  if (competence.month <= 12) {
    paidFrom.insert(paidFrom.begin(), competence.month == 1
                                          ? Date{1, 12, competence.year - 1}
                                          : Date{1, competence.month - 1, competence.year});
    if (competence.month == 12) paidFrom.push_back({1, 13, competence.year});
  }
  ReceiptHistory history;
  LoadReceiptHistory(owner, history, paidFrom);
  const std::map<int, PayItemName> codes = ReadPayItemCodes();
  const std::string lotation = DefaultLotation(out.tables);
  for (const WorkerFacts& w : facts) {
    PayrollEventData p;
    p.worker = w.id;
    p.lotation = w.lotation.empty() ? lotation : w.lotation;
    for (const Date& month : paidFrom) {
      for (int type : {kFinalReceipt, kSalaryAdvanceReceipt, kThirteenthAdvanceReceipt}) {
        // A month, worker and receipt type with no stored receipt is skipped.
        const StoredReceipt* r = history.Find(month, w.id.key, type);
        if (!r) continue;
        PayrollReceipt receipt{ReceiptDemonstrativeId(month.year, month.month, type),
                               {1, month.month, month.year},
                               r->paymentDate,
                               IsTermination(w, month, type),
                               NetAmount(*r),
                               EventEntries(*r, codes)};
        // Only receipts of the competence itself are its receipts; those of the other months read
        // count only as payments.
        if (month == competence) p.receipts.push_back(receipt);
        const Date& paid = r->paymentDate;
        // A receipt is a payment of the competence when it was paid in that month and year,
        // whatever month it belongs to; a month 13 competence has no payments.
        if (competence.month <= 12 && paid.year == competence.year &&
            paid.month == competence.month)
          p.payments.push_back(receipt);
      }
    }
    // Workers with neither receipts nor payments are left out.
    if (!p.receipts.empty() || !p.payments.empty()) out.workers.push_back(p);
  }
  return true;
}

}  // namespace tv
