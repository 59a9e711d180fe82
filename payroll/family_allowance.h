#pragma once
// Salário-família: a quota per entitled child for the low-income employee.
#include "payroll/legal_table_rows.h"
#include "text/dates.h"

namespace tv {

struct FamilyAllowanceCase {
  int category = 0;             // eSocial worker category
  double remuneration = 0;      // of the month, as paid
  int children = 0;             // children entitled to the allowance
  bool vacation = false;        // a vacation calculation pays none
  bool awayWholeMonth = false;  // count state 2 or 3 of the "11101" day count
  double monthFactor = 1;       // inverse day factor of the "11101" day count
  double quotaFactor = 1;       // day factor of the "11000" day count
};

// The row in force: built in from 07/1994, before that the row of TAB3.DAT.
FamilyAllowanceRow FamilyAllowanceRowFor(const Date& competence);

// The allowance of the month on a given row: children times the quota of the
// bracket of the remuneration brought to a whole month, the quota scaled by
// quotaFactor and cut to cents. Paid to employees and casual workers (201,
// 202) subject to INSS; 0 for every other category (directors and other
// individual contributors among them), domestic workers before 10/2015,
// vacation calculations and the thirteenth-salary competence.
double FamilyAllowance(const FamilyAllowanceRow& row, const Date& competence,
                       const FamilyAllowanceCase& c);

// FamilyAllowance on the row in force.
double FamilyAllowance(const Date& competence, const FamilyAllowanceCase& c);

}  // namespace tv
