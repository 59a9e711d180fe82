/*
 * Reads the dependant register's alimony records into AlimonyRecord values and keeps those valid
 * in a competence. The group flags are fields 24 to 27 in the same order as AlimonyGroup, so group
 * g reads field kFirstGroupFlag + g. Its item is kAlimonyItems[g]. Reading is done per worker from
 * the file here, or from a preloaded list passed to AlimonyInCompetence.
 */
#include "payroll/receipt/alimony_records.h"

#include "payroll/receipt/calculation_context.h"
#include "payroll/receipt/dependant_counts.h"
#include "registers/dependant_register.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kFirstGroupFlag = 24;  // monthly, thirteenth, vacation, PLR
constexpr int kTerminationFlag = 28;
constexpr int kNetWithoutOvertime = 36;
// Indexed by AlimonyGroup; this order must match the enum and the flag fields, or a record's flags
// would land on the wrong item.
constexpr int kAlimonyItems[kAlimonyGroups] = {560, 561, 562, 564};

}  // namespace

int AlimonyItem(AlimonyGroup group) { return kAlimonyItems[group]; }

AlimonyGroup AlimonyGroupOf(int code) {
  for (int g = 0; g < kAlimonyGroups; ++g)
    if (kAlimonyItems[g] == code) return static_cast<AlimonyGroup>(g);
  // Any code not in the table, not only 560, falls back to the monthly group.
  return kMonthlyAlimony;
}

AlimonyRecord AlimonyOf(const RecordView& r) {
  const RegisterDef& def = DependantRegister();
  AlimonyRecord a;
  a.from = ParseDate(r.Field(def, kDependantFrom));
  a.until = ParseDate(r.Field(def, kDependantUntil));
  a.percentage = ParseAmount(r.Field(def, kDependantPercentage), 2);
  // Any base other than 36, including an empty or unreadable field, keeps the default selector 35.
  if (LeadingInteger(r.Field(def, kDependantBase)) == kNetWithoutOvertime)
    a.baseSelector = kNetWithoutOvertime;
  a.fixedAmount = ParseAmount(r.Field(def, kDependantFixedAmount), 2);
  // Only the exact text "1" sets a flag; for example, the vacation group reads field 26.
  for (int g = 0; g < kAlimonyGroups; ++g) a.groups[g] = r.Field(def, kFirstGroupFlag + g) == "1";
  a.termination = r.Field(def, kTerminationFlag) == "1";
  return a;
}

std::vector<AlimonyRecord> AlimonyInCompetence(const std::vector<AlimonyRecord>& records,
                                               const Date& competence) {
  // For month 13 the validity periods are checked against December.
  const Date month = TableCompetence(competence);
  std::vector<AlimonyRecord> valid;
  for (const AlimonyRecord& a : records)
    if (ValidInMonth(a.from, a.until, month)) valid.push_back(a);
  return valid;
}

std::vector<AlimonyRecord> ReadWorkerAlimony(const std::string& workerKey, const Date& competence) {
  const RegisterDef& def = DependantRegister();
  const OwnerFilter owned(def, workerKey);
  std::vector<AlimonyRecord> records;
  ForEachRecord(def, [&](const RecordView& r) {
    if (owned(r) && DependantKindOf(r) == kDependantAlimony) records.push_back(AlimonyOf(r));
    return true;
  });
  // All of the worker's alimony records are read first, in register order, and then filtered by
  // period.
  return AlimonyInCompetence(records, competence);
}

}  // namespace tv
