#include "payroll/family_allowance.h"

#include "payroll/rounding.h"
#include "payroll/table_override.h"
#include "payroll/table_values.h"
#include "payroll/worker_category.h"

namespace tv {
namespace {

constexpr int kDomesticCategory = 104;
constexpr int kDomesticFrom = 201510;  // LC 150/2015

// Lei 8.213/1991, art. 65: the allowance is paid to employees (domestic ones
// included) and to casual workers, never to individual contributors.
bool PaidToCategory(int category) {
  return (CategoryClass(category) == 0 || category == 201 || category == 202) &&
         InssSubject(category);
}

bool Entitled(const Date& competence, const FamilyAllowanceCase& c) {
  if (!PaidToCategory(c.category)) return false;
  if (c.children <= 0 || c.remuneration <= 0 || c.vacation || c.awayWholeMonth) return false;
  if (competence.month == 13) return false;
  return c.category != kDomesticCategory || MonthKey(competence) >= kDomesticFrom;
}

double QuotaFor(const FamilyAllowanceRow& row, double remuneration) {
  if (remuneration <= row.limit1) return row.quota1;
  if (remuneration <= row.limit2) return row.quota2;
  return row.quotaNoLimit;
}

}  // namespace

FamilyAllowanceRow FamilyAllowanceRowFor(const Date& competence) {
  const FamilyAllowanceRow* row = FamilyAllowanceRows().Find(MonthKey(competence));
  return row ? *row
             : FamilyAllowanceRowFromValues(ReadTableOverride(OverrideTable::kFamilyAllowance));
}

double FamilyAllowance(const FamilyAllowanceRow& row, const Date& competence,
                       const FamilyAllowanceCase& c) {
  if (!Entitled(competence, c)) return 0;
  const double wholeMonth = TruncCents(c.remuneration * c.monthFactor);
  return c.children * TruncCents(QuotaFor(row, wholeMonth) * c.quotaFactor);
}

double FamilyAllowance(const Date& competence, const FamilyAllowanceCase& c) {
  return FamilyAllowance(FamilyAllowanceRowFor(competence), competence, c);
}

}  // namespace tv
