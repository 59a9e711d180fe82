#pragma once
// The worker's dependants a competence counts: children for the family
// allowance and dependants for IRRF.
#include <string>
#include <vector>

#include "registers/register_records.h"
#include "text/dates.h"

namespace tv {

// The age rule of a dependant record (field 7).
enum DependantAgeRule : int {
  kUpTo21 = 0,
  kUpTo24 = 1,  // a student
  kAnyAge = 5,
  kNeverCounts = 9,
};

struct Dependant {
  Date birth;
  int ageRule = kUpTo21;
  bool familyAllowance = false;  // field 8
  bool irrf = false;             // field 9
  Date from, until;              // fields 11 and 12; empty: no limit
};

struct DependantCounts {
  int children = 0;        // for the family allowance
  int irrfDependants = 0;  // for IRRF
};

// True when a record valid from `from` until `until` (either empty: no
// limit) covers some day of the month (months 1 to 12).
bool ValidInMonth(const Date& from, const Date& until, const Date& month);

// The dependants valid in the competence (month 13: December), by their age
// in whole years at the end of the month: a child for the family allowance
// below 14, an IRRF dependant below 21 (24 with the age rule 1), each also
// in the month of that birthday; the age rule 5 counts at any age, 9 never.
DependantCounts CountDependants(const std::vector<Dependant>& dependants, const Date& competence);

// The kind of a record of the dependant register: kDependantFamily or
// kDependantAlimony.
int DependantKindOf(const RecordView& r);

// The dependant of a family and IRRF record (kind 0).
Dependant DependantOf(const RecordView& r);

// The family and IRRF dependant records (kind 0) of the worker.
std::vector<Dependant> ReadWorkerDependants(const std::string& workerKey);

}  // namespace tv
