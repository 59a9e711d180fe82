#include "payroll/inss_table.h"

#include <algorithm>

#include "payroll/rounding.h"
#include "payroll/table_override.h"
#include "payroll/table_values.h"
#include "payroll/worker_category.h"

namespace tv {
namespace {

constexpr int kProgressiveFrom = 202003;  // EC 103/2019
constexpr int kNonEmployeeRatesFrom = 200304;

bool IsEmployee(int category) { return category < 400; }

// The bracket in which `total` falls; the last one also above the ceiling.
int BracketOf(const InssRow& row, double total) {
  for (int i = 0; i < 3; ++i) {
    if (total <= row.brackets[i].limit) return i;
  }
  return 3;
}

double Rate(const InssRow& row, int competenceKey, const Contributor& who, double total) {
  if (!InssSubject(who.category)) return 0;
  if (IsEmployee(who.category)) return total > 0 ? row.brackets[BracketOf(row, total)].rate : 0;
  if (competenceKey < kNonEmployeeRatesFrom) return 0;
  switch (ContributorKind(who.classTrib, who.category)) {
    case 2:
      return who.fpas == 639 ? 20 : 11;
    case 5:
      return 0;
    case 6:
      return 20;
    default:
      return 11;
  }
}

// The sum of the slices of `amount` bracket by bracket, each cut to cents.
double ProgressiveSum(const InssRow& row, double amount) {
  double sum = 0;
  double lower = 0;
  for (const InssBracket& b : row.brackets) {
    const double slice = std::min(amount, b.limit) - lower;
    if (slice > 0) sum += TruncCents(0.01 * slice * b.rate);
    lower = b.limit;
  }
  return sum;
}

}  // namespace

InssRow InssRowFor(const Date& competence) {
  const InssRow* row = InssRows().Find(MonthKey(competence));
  return row ? *row : InssRowFromValues(ReadTableOverride(OverrideTable::kInss));
}

double InssCeiling(const Date& competence) { return InssRowFor(competence).Ceiling(); }

TaxAmount InssContribution(const InssRow& row, const Date& competence, const Contributor& who,
                           double base, double alreadyTaxed) {
  const int key = MonthKey(competence);
  const double total = TruncCents(base + alreadyTaxed);
  TaxAmount result;
  result.rate = Rate(row, key, who, total);
  if (base <= 0) return result;
  if (IsEmployee(who.category) && key >= kProgressiveFrom) {
    result.amount = ProgressiveSum(row, total);
    if (alreadyTaxed > 0) result.amount -= ProgressiveSum(row, alreadyTaxed);
  } else {
    const double ceiling = row.Ceiling();
    const double taxable = total > ceiling ? ceiling - alreadyTaxed : base;
    result.amount = TruncCents(0.01 * taxable * result.rate);
  }
  result.amount = NotBelowZero(result.amount);
  return result;
}

TaxAmount InssTable(const Date& competence, const Contributor& who, double base,
                    double alreadyTaxed) {
  return InssContribution(InssRowFor(competence), competence, who, base, alreadyTaxed);
}

}  // namespace tv
