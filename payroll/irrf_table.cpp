#include "payroll/irrf_table.h"

#include <algorithm>

#include "payroll/rounding.h"
#include "payroll/table_override.h"
#include "payroll/table_values.h"
#include "payroll/worker_category.h"

namespace tv {
namespace {

constexpr double kDeduction2004 = 100.00;  // monthly, 08/2004 to 12/2004
constexpr int kSimplifiedFrom = 202305;
constexpr double kSimplifiedShare = 0.25;
constexpr int kReductionFrom = 202601;
constexpr double kFullReductionUpTo = 5000.00;
constexpr double kReductionUpTo = 7350.00;
constexpr int kMinimumTaxFrom = 202401;  // no withholding of 10,00 or less
constexpr double kMinimumTax = 10.00;

int BracketOf(const IrrfRow& row, double base) {
  for (int i = 0; i < 4; ++i) {
    if (base <= row.brackets[i].limit) return i;
  }
  return 4;
}

}  // namespace

IrrfRow IrrfRowFor(const Date& period, int kind) {
  const int key = MonthKey(period);
  const IrrfRow* row = kind == kIrrfPlr ? IrrfPlrRows().Find(key) : nullptr;
  if (!row) row = IrrfMonthlyRows().Find(key);
  return row ? *row : IrrfRowFromValues(ReadTableOverride(OverrideTable::kIrrf));
}

double IrrfExemptionLimit(const Date& period, int kind) {
  return IrrfRowFor(period, kind).ExemptionLimit();
}

double IrrfDependantDeduction(const Date& period, int kind, int dependants) {
  return RoundCents(dependants * IrrfRowFor(period, kind).perDependant);
}

IrrfResult IrrfTax(const IrrfRow& row, const Date& period, const IrrfCase& c) {
  const int key = MonthKey(period);
  const bool salary = c.kind == kIrrfMonthly || c.kind == kIrrfThirteenth;
  const double gross = c.base;
  double base = c.base;
  if (key >= 200408 && key <= 200413) base -= kDeduction2004;

  IrrfResult result;
  const double simplified = salary && base > 0 && key >= kSimplifiedFrom
                                ? RoundCents(row.ExemptionLimit() * kSimplifiedShare)
                                : 0;
  const double legal = base > 0 ? c.dependants * row.perDependant + c.deductions : 0;
  if (simplified > legal) result.simplified = simplified;
  result.base = NotBelowZero(base - std::max(simplified, legal));

  TaxAmount& tax = result.tax;
  if (IrrfSubject(c.category)) {
    const IrrfBracket& bracket = row.brackets[BracketOf(row, result.base)];
    tax.rate = bracket.rate;
    tax.amount = RoundCents(0.01 * result.base * bracket.rate - bracket.deduction);
  }
  if (salary && key >= kReductionFrom) {
    if (gross <= kFullReductionUpTo) {
      tax = {};
    } else if (gross <= kReductionUpTo) {
      tax.amount -= RoundCents(978.62 - 0.133145 * gross);
    }
  }
  if (c.kind == kIrrfMonthly && key >= kMinimumTaxFrom && tax.amount > 0 &&
      tax.amount <= kMinimumTax) {
    tax = {};
  }
  tax.amount = NotBelowZero(tax.amount);
  return result;
}

IrrfResult IrrfTable(const Date& period, const IrrfCase& c) {
  return IrrfTax(IrrfRowFor(period, c.kind), period, c);
}

}  // namespace tv
