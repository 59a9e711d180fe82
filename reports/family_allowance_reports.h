#pragma once
// The family-allowance forms of the selected employer's active workers, for
// the working month: the dependant records (kind 0) marked for the family
// allowance that the month counts as entitled children (CountDependants:
// valid in the month, below 14 or of the age rule 5).
#include "reports/report_table.h"
#include "store/session.h"

namespace tv {

// The responsibility statement (command 242): one row per entitled child,
// with the worker and the child's birth date.
ReportTable FamilyResponsibilityTable(const Session& s);

// The record sheet (command 244): one row per worker with entitled
// children: the base salary, the children, the quota of the legal table's
// bracket for that salary in the month and the allowance (children x quota;
// 0 for a category without the allowance).
ReportTable FamilyRecordTable(const Session& s);

}  // namespace tv
