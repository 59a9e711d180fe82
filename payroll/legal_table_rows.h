#pragma once
// The built-in rows of the legal tables. Each row is in force from the
// competence `from` (yyyymm, the month its law changed the table) until the
// next row's. Competences before the first row of the INSS, IRRF and family
// allowance tables take their single row from the table's override file.
#include "payroll/table_rows.h"

namespace tv {

struct MinimumWageRow {
  int from;
  double amount;
};

struct InssBracket {
  double limit;  // "Até R$"
  double rate;   // "Alíq %"
};

struct InssRow {
  int from;
  InssBracket brackets[4];  // rows of three brackets leave the first one at zero

  double Ceiling() const { return brackets[3].limit; }
};

struct IrrfBracket {
  double limit;  // 0 in the last bracket: no upper limit
  double rate;
  double deduction;  // "Dedução R$"
};

struct IrrfRow {
  int from;
  IrrfBracket brackets[5];  // the first is the exempt bracket (rate 0)
  double perDependant;      // 0 in the PLR table

  double ExemptionLimit() const { return brackets[0].limit; }
};

struct FamilyAllowanceRow {
  int from;
  double limit1;
  double quota1;
  double limit2;  // 0 where the row has a single bracket
  double quota2;
  double quotaNoLimit;  // "Sem limite": the quota above the limits, 0 when none
};

RowList<MinimumWageRow> MinimumWageRows();
RowList<InssRow> InssRows();
RowList<IrrfRow> IrrfMonthlyRows();
RowList<IrrfRow> IrrfPlrRows();
RowList<FamilyAllowanceRow> FamilyAllowanceRows();

}  // namespace tv
