/*
 * Turns dependant register records into Dependant values and counts those that qualify in a
 * competence for the family allowance and for IRRF. Validity periods are checked against the
 * competence month, which is December for month 13. Age is judged from the year and month of birth
 * only; the day of birth never matters.
 */
#include "payroll/receipt/dependant_counts.h"

#include "payroll/receipt/calculation_context.h"
#include "registers/dependant_register.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kFamilyAllowanceAge = 14;
constexpr int kIrrfAge = 21;
constexpr int kStudentIrrfAge = 24;

// Below `limit` whole years at the end of the month, or reaching it in the
// month.
bool CountsAtAge(const Dependant& d, const Date& month, int limit) {
  // Rule 5 counts even with no birth date recorded.
  if (d.ageRule == kAnyAge) return true;
  if (d.ageRule == kNeverCounts || d.birth.Empty()) return false;
  // Example: a child born June 2010 is 13 in March 2024 and counts for the family allowance. In
  // June 2024 the child is 14, equal to the limit in the birthday month, so still counts. From
  // July 2024 the child no longer counts.
  const int reached = month.year - d.birth.year;  // the age at this year's birthday
  const bool birthdayPassed = d.birth.month <= month.month;
  const int age = birthdayPassed ? reached : reached - 1;
  return age < limit || (age == limit && d.birth.month == month.month);
}

}  // namespace

bool ValidInMonth(const Date& from, const Date& until, const Date& month) {
  const Date first{1, month.month, month.year};
  const Date last{DaysInMonth(month.year, month.month), month.month, month.year};
  // The period overlaps the month when it starts on or before the month's last day and ends on or
  // after its first. For example, a record valid until 10 March counts in March but not in April.
  return (from.Empty() || CompareDates(from, last) <= 0) &&
         (until.Empty() || CompareDates(until, first) >= 0);
}

DependantCounts CountDependants(const std::vector<Dependant>& dependants, const Date& competence) {
  const Date month = TableCompetence(competence);
  DependantCounts counts;
  for (const Dependant& d : dependants) {
    if (!ValidInMonth(d.from, d.until, month)) continue;
    if (d.familyAllowance && CountsAtAge(d, month, kFamilyAllowanceAge)) ++counts.children;
    // The limit of 24 applies only to IRRF; the family allowance keeps 14 whatever the age rule.
    const int irrfAge = d.ageRule == kUpTo24 ? kStudentIrrfAge : kIrrfAge;
    if (d.irrf && CountsAtAge(d, month, irrfAge)) ++counts.irrfDependants;
  }
  return counts;
}

int DependantKindOf(const RecordView& r) {
  return static_cast<int>(LeadingInteger(r.Field(DependantRegister(), kDependantKind)));
}

Dependant DependantOf(const RecordView& r) {
  const RegisterDef& def = DependantRegister();
  Dependant d;
  d.birth = ParseDate(r.Field(def, kDependantBirth));
  d.ageRule = static_cast<int>(LeadingInteger(r.Field(def, kDependantAgeRule)));
  d.familyAllowance = r.Field(def, kDependantFamilyAllowance) == "1";
  d.irrf = r.Field(def, kDependantIrrf) == "1";
  d.from = ParseDate(r.Field(def, kDependantFrom));
  d.until = ParseDate(r.Field(def, kDependantUntil));
  return d;
}

std::vector<Dependant> ReadWorkerDependants(const std::string& workerKey) {
  const RegisterDef& def = DependantRegister();
  const OwnerFilter owned(def, workerKey);
  std::vector<Dependant> dependants;
  ForEachRecord(def, [&](const RecordView& r) {
    // No period filter is applied here; CountDependants checks each record against the competence.
    if (owned(r) && DependantKindOf(r) == kDependantFamily) dependants.push_back(DependantOf(r));
    return true;
  });
  return dependants;
}

}  // namespace tv
