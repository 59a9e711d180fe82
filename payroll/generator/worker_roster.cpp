#include "payroll/generator/worker_roster.h"

#include <map>
#include <utility>

#include "payroll/receipt/calculation_context.h"
#include "platform/ui/utf8.h"
#include "registers/worker_register.h"
#include "store/field_text.h"
#include "store/record_file.h"
#include "store/record_scan.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kWorkerAdmission = 68;
constexpr int kWorkerLeaving = 100;
constexpr size_t kWorkerKeyLength = 10;

std::string Field(const char* record, int field) {
  const FieldDef& f = WorkerRegister().fields[static_cast<size_t>(field)];
  return FieldText(record + f.offset, static_cast<size_t>(f.width));
}

}  // namespace

std::vector<std::vector<WorkerRow>> ReadWorkersOfEmployers(
    const std::vector<std::string>& employerKeys, bool keepRecords) {
  std::vector<std::vector<WorkerRow>> rows(employerKeys.size());
  std::map<std::string, std::vector<size_t>> positions;  // trimmed key -> places in employerKeys
  for (size_t i = 0; i < employerKeys.size(); ++i) {
    const std::string key = Trim(employerKeys[i]);
    if (!key.empty()) positions[key].push_back(i);
  }
  if (positions.empty()) return rows;
  sys::File file = OpenForRead(kWorkerFile);
  ForEachRecord(file, kWorkerRecordLength, [&](const char* record, long n) {
    if (record[kWorkerRecordLength - 1] == kDeletedMark) return true;
    const auto owner = positions.find(Trim(Field(record, kWorkerEmployer)));
    if (owner == positions.end()) return true;
    WorkerRow w;
    w.record = n;
    w.key = TrimRight(ui::Utf8Prefix(Field(record, kWorkerCode), kWorkerKeyLength));
    if (w.key.empty()) return true;
    w.name = Field(record, kWorkerName);
    w.admission = ParseDate(Field(record, kWorkerAdmission));
    w.leaving = ParseDate(Field(record, kWorkerLeaving));
    w.salaryUnit = static_cast<int>(LeadingInteger(Field(record, kWorkerSalaryType)));
    w.fixed = ReadEntries(std::string(record + kWorkerEntryBlockOffset, kEntryBlockLength), 0);
    if (keepRecords) w.bytes.assign(record, kWorkerRecordLength);
    for (size_t i : owner->second) rows[i].push_back(w);
    return true;
  });
  return rows;
}

std::vector<WorkerRow> ReadEmployerWorkers(const std::string& employerKey) {
  return std::move(ReadWorkersOfEmployers({employerKey}).front());
}

std::string WorkerLine(const WorkerRow& w) { return PadRight(w.key, kWorkerKeyLength) + " - " + w.name; }

bool WorksInCompetence(const WorkerRow& w, const Date& competence) {
  const Date month = TableCompetence(competence);
  const Date last{DaysInMonth(month.year, month.month), month.month, month.year};
  if (w.admission.Empty() || CompareDates(w.admission, last) > 0) return false;
  return w.leaving.Empty() || CompareCompetences(w.leaving, month) >= 0;
}

}  // namespace tv
