/*
 * Helpers for the salary item 001 of a monthly-paid worker: they tell whether the worker is paid
 * by the month, read the vacation days on the receipt, and recompute an existing 001 entry for the
 * days of the month, with ComputeItemValue doing all the arithmetic.
 */
#include "payroll/receipt/month_salary.h"

#include <algorithm>

#include "payroll/pay_item_codes.h"
#include "payroll/receipt/item_value.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kVacationDaysItem = 356;
constexpr int kSalaryBase = 10, kSalaryAndPremiumsBase = 23;

}  // namespace

bool MonthlyPaid(const CalculationContext& c) {
  return c.salaryUnit == kMonthlySalary || c.salaryUnit == kUnsetSalary;
}

int ReceiptVacationDays(const ReceiptModel& m) {
  // Only the first 356 entry counts, and a negative reference is raised to 0.
  for (const ReceiptEntry& e : m.entries)
    if (e.code == kVacationDaysItem) return std::max(0, static_cast<int>(ParseNumber(e.reference)));
  return 0;
}

double MonthSalary(const ReceiptModel& m) { return ComputeItemValue(m, kSalaryItem, "1", 0); }

void PaySalaryForDays(ReceiptModel& m) {
  const CalculationContext& c = m.context;
  if (!MonthlyPaid(c) || c.baseSalary <= 0 || c.kind == kVacationCalculation ||
      c.competence.month == kThirteenthMonth)
    return;
  for (auto it = m.entries.begin(); it != m.entries.end(); ++it) {
    if (it->code != kSalaryItem) continue;
    // Only the first 001 is examined. One with another selector, or with a reference that is not
    // positive, leaves the list untouched.
    if ((it->baseSelector != kSalaryBase && it->baseSelector != kSalaryAndPremiumsBase) ||
        !(ParseNumber(it->reference) > 0))
      return;
    const double amount = ComputeItemValue(m, kSalaryItem, it->reference, it->baseSelector);
    if (amount > 0)
      it->amount = amount;
    else
      m.entries.erase(it);
    // Returning right after the erase keeps the invalidated iterator from being advanced.
    return;
  }
}

}  // namespace tv
