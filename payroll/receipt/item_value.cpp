/*
 * Computes a pay item's amount from its reference text. FactsOf takes the unit, base selector and
 * multiplier from the catalogue, and the reference becomes a number. SelectorBase then picks the
 * base, which the multiplier and the maternity ceiling adjust. AmountByUnit combines base and
 * reference, and the result is rounded to cents. Advance items are rounded up to whole reais when
 * the employer rounds the net up. Entry 251 bypasses all this and reads its reference as a child
 * count. ItemValue can also record the amount as a register entry.
 */
#include "payroll/receipt/item_value.h"

#include <cmath>

#include "payroll/entry_list.h"
#include "payroll/inss_table.h"
#include "payroll/minimum_wage.h"
#include "payroll/pay_item_codes.h"
#include "payroll/pay_item_list.h"
#include "payroll/receipt/average_bases.h"
#include "payroll/receipt/family_allowance_entry.h"
#include "payroll/receipt/item_day_factor.h"
#include "payroll/receipt/month_salary.h"
#include "payroll/receipt/receipt_sums.h"
#include "payroll/receipt/receipt_totals.h"
#include "payroll/receipt/worked_days.h"
#include "payroll/rounding.h"
#include "text/numbers.h"

namespace tv {
namespace {

enum Unit : char {
  kHours = '1',
  kDays = '2',
  kMonths = '3',
  kQuantity = '4',
  kPercent = '5',
};

enum BaseSelector : int {
  kMinimumWageBase = 1,
  kSalaryBase = 10,
  kSalaryAndPremiumsBase = 23,
  kRemunerationBase = 30,
  kNetBase = 35,
  kNetWithoutOvertimeBase = 36,
  kSixMonthsAverageBase = 46,
  kTwelveMonthsAverageBase = 50,
  kThirteenthAverageBase = 53,
  kVacationAverageBase = 57,
  kTypedBase = 80,
  kTypedProportionalBase = 95,
};

constexpr int kUnhealthyPremiumItem = 90, kDangerPremiumItem = 92;
constexpr int kFamilyAllowanceItem = 251;
constexpr int kStandardMonthlyHours = 220;
constexpr double kWeeksPerMonth = 4.2857;

// What the computation needs of the entry's pay item.
struct ItemFacts {
  int code = 0;
  char unit = '0';
  int selector = 0;
  double multiplier = 0;
};

ItemFacts FactsOf(const ReceiptModel& m, int code, int baseSelector) {
  ItemFacts f;
  f.code = code;
  ReceiptEntry e;
  if (const PayItemRecord* item = CatalogItem(m, code))
    FillEntryFromItem(*item, code, m.context.competence, e, 1);
  f.unit = e.flags.unit;
  // A positive selector from the caller, such as alimony's 35 or 36, overrides the item's own.
  f.selector = baseSelector > 0 ? baseSelector : e.baseSelector;
  f.multiplier = e.multiplier;
  return f;
}

double MonthlyHours(const CalculationContext& c) {
  // Example: 44 weekly hours give 220 monthly hours and 40 give 200; no weekly hours fall back to
  // 220.
  return c.weeklyHours > 0 ? c.weeklyHours * 5.0 : kStandardMonthlyHours;
}

bool HourlyWorker(const CalculationContext& c) { return c.salaryUnit == kHourlySalary; }

// "1/3" is a third; "h:mm" is hours and minutes for the hours unit and for
// the salary of an hourly worker; anything else is a decimal number.
double ReferenceNumber(const ReceiptModel& m, const ItemFacts& f, const std::string& text) {
  if (text == "1/3") return 1.0 / 3.0;
  const size_t colon = text.find(':');
  const bool hours = f.unit == kHours || (f.code == kSalaryItem && HourlyWorker(m.context));
  if (hours && colon != std::string::npos) {
    // Example: "7:30" gives 7.5 and "1:15" gives 1.25.
    return LeadingInteger(text.substr(0, colon)) + LeadingInteger(text.substr(colon + 1)) / 60.0;
  }
  return ParseNumber(text);
}

// The reference of the worker's main remuneration item: the tasks of a
// worker paid by task.
double TasksOfTheMonth(const ReceiptModel& m) {
  const int main = MainRemunerationItem(m.context.category);
  for (const ReceiptEntry& e : m.entries)
    if (e.code == main) return ParseNumber(e.reference);
  return 0;
}

// The base salary brought to a month by the worker's salary unit.
double MonthlySalary(const ReceiptModel& m, double salary) {
  switch (m.context.salaryUnit) {
    case kFortnightlySalary:
      return salary * 2;
    case kWeeklySalary:
      // Example: a weekly salary of 700 becomes 2999.99 a month.
      return salary * kWeeksPerMonth;
    case kDailySalary:
      return salary * 30;
    case kHourlySalary:
      return salary * MonthlyHours(m.context);
    case kTaskSalary:
      // A task-paid worker's month is the task price times the reference of the main remuneration
      // entry, or 0 when that entry is absent.
      return salary * TasksOfTheMonth(m);
    default:
      return salary;
  }
}

// Selectors 10 and 23: the salary, converted to a month unless the unit is
// a quantity, proportional to the worked days for a percentage and for the
// salary item of a monthly-paid worker (month_salary.h); 23 adds the
// unhealthy-work and danger premiums brought back to a whole month.
double SalaryBase(const ReceiptModel& m, const ItemFacts& f, double dayFactor) {
  const CalculationContext& c = m.context;
  double salary = c.baseSalary;
  // With no base salary on record, a maternity item falls back to the minimum wage of the table
  // competence.
  if (salary == 0 && InGroup(ItemGroup::kMaternity, f.code))
    salary = MinimumWage(TableCompetence(c.competence));
  double b = f.unit == kQuantity ? salary : MonthlySalary(m, salary);
  if (f.selector == kSalaryAndPremiumsBase) {
    // Example: premiums of 300 under a day factor of 0.5 add 600, bringing a partial month's
    // premiums back to a whole month. A factor of 0, or of 1 and above, adds them unchanged.
    const double inverse = dayFactor > 0 && dayFactor < 1 ? 1 / dayFactor : 1.0;
    b += (EntryAmount(m, kUnhealthyPremiumItem) + EntryAmount(m, kDangerPremiumItem)) * inverse;
  }
  const bool monthSalary = f.code == kSalaryItem && MonthlyPaid(c);
  // Example: a 3000 salary on the salary item of a monthly-paid worker with a day factor of 0.5
  // gives 1500.
  return f.unit == kPercent || monthSalary ? b * dayFactor : b;
}

double SelectorBase(const ReceiptModel& m, const ItemFacts& f, double typed, double dayFactor) {
  const Date tables = TableCompetence(m.context.competence);
  switch (f.selector) {
    case kMinimumWageBase:
      return MinimumWage(tables) * (f.unit == kPercent ? dayFactor : 1.0);
    case kSalaryBase:
    case kSalaryAndPremiumsBase:
      return SalaryBase(m, f, dayFactor);
    case kRemunerationBase:
      return RemunerationSum(m.entries, f.code);
    case kNetBase:
    case kNetWithoutOvertimeBase:
      // The net is that of the group whose item is being computed, so 561 takes the thirteenth net
      // and any unlisted code the monthly one.
      return AlimonyNet(m.entries, AlimonyGroupOf(f.code), f.selector == kNetWithoutOvertimeBase);
    case kSixMonthsAverageBase:
    case kTwelveMonthsAverageBase:
    case kThirteenthAverageBase:
    case kVacationAverageBase:
      return AverageBase(m, f.selector, f.unit == kPercent);
    case kTypedBase:
      return typed;
    case kTypedProportionalBase:
      return typed * dayFactor;
    default:
      return 0;
  }
}

// Classes 2, 3, 4 and 10 of the maternity group stop at the INSS ceiling.
double CappedBase(const ReceiptModel& m, const ItemFacts& f, double b) {
  const int cls = ItemClass(ItemGroup::kMaternity, f.code);
  if (cls != 2 && cls != 3 && cls != 4 && cls != 10) return b;
  const double ceiling = InssCeiling(TableCompetence(m.context.competence));
  return b > ceiling ? ceiling : b;
}

double AmountByUnit(const ReceiptModel& m, const ItemFacts& f, double b, double r) {
  switch (f.unit) {
    case kHours:
      // Example: 10 hours on a 2200 base with 220 monthly hours give 100.
      return b * r / MonthlyHours(m.context);
    case kDays:
      // Termination items count days against a fixed 30, so 10 days of 3000 give 1000. Other items
      // go through DayFactor over the competence's days.
      if (InGroup(ItemGroup::kTermination, f.code)) return b * r / 30;
      return b * DayFactor(r, CompetenceDays(m.context.competence));
    case kMonths:
      // Example: 6 months of 3000 give 1500.
      return b * r / 12;
    case kQuantity:
      return b * r;
    case kPercent:
      return b * r * 0.01;
    default:
      // A typed amount without a unit is the amount itself.
      return f.selector == kTypedBase || f.selector == kTypedProportionalBase ? b : 0;
  }
}

bool RoundsUpToReais(const ReceiptModel& m, int code) {
  return m.context.roundingOption == kRoundNetUp &&
         (code == kSalaryAdvanceItem || code == kSalaryAdvanceSettledItem ||
          code == kThirteenthAdvanceItem);
}

double UpToWholeReal(double amount) {
  const long long cents = std::llround(amount * 100);
  // Example: 150.01 becomes 15001 cents and then 151.00; exactly 150.00 stays 150.00.
  return static_cast<double>((cents + 99) / 100);
}

}  // namespace

double ComputeItemValue(const ReceiptModel& m, int code, const std::string& reference,
                        int baseSelector, double typed) {
  const ItemFacts f = FactsOf(m, code, baseSelector);
  const double r = ReferenceNumber(m, f, reference);
  // The reference here is the number of children, with any fraction dropped.
  if (code == kFamilyAllowanceItem) return FamilyAllowanceAmount(m, static_cast<int>(r));
  const double dayFactor = ItemDayFactor(m, code);
  double b = SelectorBase(m, f, typed, dayFactor);
  // Typed bases are never multiplied, so a typed amount stays as it was entered.
  if (f.multiplier > 0 && f.selector != kTypedBase && f.selector != kTypedProportionalBase)
    b *= f.multiplier;
  // The ceiling is applied after the multiplier and before the unit, so a percentage or a day
  // count is taken on the capped base.
  b = CappedBase(m, f, b);
  double amount = RoundCents(AmountByUnit(m, f, b, r));
  // Only positive amounts are rounded up; zero and negative amounts keep their cents.
  if (RoundsUpToReais(m, code) && amount > 0) amount = UpToWholeReal(amount);
  return amount;
}

double ItemValue(ReceiptModel& m, int code, const std::string& reference, int baseSelector,
                 bool add, double typed) {
  const double amount = ComputeItemValue(m, code, reference, baseSelector, typed);
  // With add false the amount is only returned and the receipt's entries are left as they were.
  if (add) AddEntry(m, kRegisterKind, code, reference, amount, baseSelector);
  return amount;
}

}  // namespace tv
