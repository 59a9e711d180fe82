#include "payroll/minimum_wage.h"

#include "payroll/legal_table_rows.h"

namespace tv {

double MinimumWage(const Date& competence) {
  const RowList<MinimumWageRow> rows = MinimumWageRows();
  const MinimumWageRow* row = rows.Find(MonthKey(competence));
  return (row ? row : rows.begin())->amount;
}

}  // namespace tv
