#pragma once
// The worker's alimony beneficiaries as the calculation reads them: the
// alimony records (kind 1) of the dependant register.
#include <string>
#include <vector>

#include "registers/register_records.h"
#include "text/dates.h"

namespace tv {

// The alimony groups, in the order of the record's group flags.
enum AlimonyGroup : int {
  kMonthlyAlimony = 0,     // 560
  kThirteenthAlimony = 1,  // 561
  kVacationAlimony = 2,    // 562
  kPlrAlimony = 3,         // 564
  kAlimonyGroups = 4,
};

// The alimony item of a group (560, 561, 562, 564), and the group whose net
// an item's base selectors 35 and 36 take (the monthly one for any code but
// 561, 562 and 564).
int AlimonyItem(AlimonyGroup group);
AlimonyGroup AlimonyGroupOf(int code);

struct AlimonyRecord {
  double percentage = 0;             // field 21, of the base below
  int baseSelector = 35;             // field 22: 35 the net, 36 the net without nature 1003
  double fixedAmount = 0;            // field 23, added to the percentage
  bool groups[kAlimonyGroups] = {};  // fields 24 to 27: which pay the record takes from
  bool termination = false;          // field 28: also withheld in a termination
  Date from, until;                  // fields 11 and 12; empty: no limit
};

// The alimony record (kind 1) of the dependant register, whatever its period.
AlimonyRecord AlimonyOf(const RecordView& r);

// The records valid in the competence (month 13: December), in their order.
std::vector<AlimonyRecord> AlimonyInCompetence(const std::vector<AlimonyRecord>& records,
                                               const Date& competence);

// The worker's alimony records valid in the competence (month 13: December).
std::vector<AlimonyRecord> ReadWorkerAlimony(const std::string& workerKey, const Date& competence);

}  // namespace tv
