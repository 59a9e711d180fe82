#include "payroll/fgts.h"

#include "payroll/rounding.h"
#include "payroll/table_rows.h"
#include "payroll/worker_category.h"

namespace tv {
namespace {

double Rate(int key, int category) {
  const bool reduced =
      category == 103 || category == 107 || category == 108 || (category == 105 && key <= 200301);
  double rate = reduced ? 2.0 : 8.0;
  // LC 110/2001: 0,5 % more for sixty months.
  if (key >= 200201 && key <= 200613 && category != 104) rate += 0.5;
  return rate;
}

}  // namespace

TaxAmount FgtsDeposit(const Date& competence, int category, double base) {
  TaxAmount result;
  if (!FgtsSubject(category) || base <= 0) return result;
  result.rate = Rate(MonthKey(competence), category);
  result.amount = TruncCents(0.01 * base * result.rate);
  return result;
}

}  // namespace tv
