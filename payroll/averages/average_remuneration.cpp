#include "payroll/averages/average_remuneration.h"

#include <cstdio>

#include "payroll/averages/average_windows.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/worked_days.h"
#include "payroll/receipt/worker_registers.h"
#include "payroll/rounding.h"

namespace tv {
namespace {

// A month is left out of the average when the worker worked fewer days in
// it than this (leave and absence days taken out, vacation kept); category
// 906 averages only whole months.
constexpr const char* kMonthDayMask = "11101";
constexpr int kWholeMonthsCategory = 906;
constexpr int kWholeMonthDays = 30;
constexpr const char* kReferenceDays = "30";
constexpr int kAbsenceItem = 600;
const std::vector<ReceiptEntry> kNoEntries;

int MonthKey(const Date& month) { return month.year * 100 + month.month; }

template <typename... Args>
std::string Line(const char* format, Args... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

std::string Money(double x) { return FormatNumber(x, 2); }

const PayItemRecord* Item(const ReceiptModel& m, int code) {
  if (!m.items) return nullptr;
  const auto it = m.items->find(code);
  return it == m.items->end() ? nullptr : &it->second;
}

char VariableFlag(const ReceiptModel& m, int code) {
  const PayItemRecord* item = Item(m, code);
  return item && !(*item)[kFieldVariable].empty() ? (*item)[kFieldVariable][0] : '0';
}

std::string Description(const ReceiptModel& m, const ReceiptEntry& e) {
  if (!e.description.empty()) return e.description;
  const PayItemRecord* item = Item(m, e.code);
  return item ? (*item)[kFieldDescription] : "";
}

bool EarningOrDeduction(const ReceiptEntry& e) {
  return e.kind == kEarning || e.kind == kDeduction;
}

double Signed(const ReceiptEntry& e) { return EntrySign(e.kind) * e.amount; }

bool PaidByTheMonth(int salaryUnit) { return salaryUnit <= kMonthlySalary; }

// The thirteenth-salary and vacation items, and the maternity-group items
// above class 1, are no part of a month's pay.
bool LeftOutOfPay(int code) {
  return InGroup(ItemGroup::kThirteenth, code) || InGroup(ItemGroup::kVacation, code) ||
         (InGroup(ItemGroup::kMaternity, code) && ItemClass(ItemGroup::kMaternity, code) > 1);
}

// Whether an entry of a month enters the month's sum.
bool Averaged(const ReceiptModel& current, const ReceiptEntry& e) {
  if (!EarningOrDeduction(e)) return false;
  const char flag = VariableFlag(current, e.code);
  if (PaidByTheMonth(current.context.salaryUnit))
    return flag != '0' && !(flag == '2' && HasEntry(current, e.code));
  if (LeftOutOfPay(e.code)) return false;
  return flag == '1' || e.code == MainRemunerationItem(current.context.category) ||
         ItemClass(ItemGroup::kSalary, e.code) == 3;
}

bool SameCompetence(const Date& a, const Date& b) { return CompareCompetences(a, b) == 0; }

// The final receipt of the month: the open document for its own competence,
// otherwise the stored one; null when there is none.
const std::vector<ReceiptEntry>* MonthEntries(const ReceiptModel& current, const Date& month) {
  if (current.type == kFinalReceipt && SameCompetence(month, current.context.competence))
    return &current.entries;
  if (!current.history) return nullptr;
  const StoredReceipt* r = current.history->Find(month, current.context.workerKey, kFinalReceipt);
  return r ? &r->entries : nullptr;
}

double AdvanceIn(const std::vector<ReceiptEntry>& entries) {
  double sum = 0;
  for (const ReceiptEntry& e : entries)
    if (e.code == kThirteenthAdvanceItem) sum += e.amount;
  return sum;
}

// The thirteenth advance paid in the month: on its final receipt, and on a
// thirteenth-advance receipt other than the open document.
double AdvancePaid(const ReceiptModel& current, const Date& month,
                   const std::vector<ReceiptEntry>* final) {
  double paid = final ? AdvanceIn(*final) : 0;
  const bool open = current.type == kThirteenthAdvanceReceipt &&
                    SameCompetence(month, current.context.competence);
  if (current.history && !open) {
    const StoredReceipt* r =
        current.history->Find(month, current.context.workerKey, kThirteenthAdvanceReceipt);
    if (r) paid += AdvanceIn(r->entries);
  }
  return paid;
}

// The signed sum of the month's averaged entries, with a detail line each.
double MonthSum(const ReceiptModel& current, const Date& month,
                const std::vector<ReceiptEntry>& entries, std::vector<std::string>& lines) {
  double sum = 0;
  for (const ReceiptEntry& e : entries) {
    if (!Averaged(current, e)) continue;
    sum += Signed(e);
    lines.push_back(Line("%02d/%04d:%18s (%03d %s)", month.month, month.year,
                         Money(Signed(e)).c_str(), e.code, Description(current, e).c_str()));
  }
  return sum;
}

int MonthWorkedDays(const CalculationContext& c, const WorkerLeaves& leaves, const Date& month) {
  const Date monthEnd{DaysInMonth(month.year, month.month), month.month, month.year};
  if (!c.admission.Empty() && CompareDates(c.admission, monthEnd) > 0) return 0;
  if (!c.leaving.Empty() && CompareCompetences(c.leaving, month) < 0) return 0;
  CalculationContext m = c;
  m.kind = kSalaryReceiptCalculation;
  m.competence = month;
  m.leave = leaves.Count(month.year, month.month);
  return WorkedDays(m, kMonthDayMask).days;
}

}  // namespace

AverageRemunerationResult AverageRemuneration(const ReceiptModel& current, double baseSalary,
                                              const Date& first, const Date& last,
                                              std::vector<std::string>* detail) {
  const CalculationContext& c = current.context;
  const bool monthly = PaidByTheMonth(c.salaryUnit);
  const int fewestDays = c.category == kWholeMonthsCategory ? kWholeMonthDays : kTwelfthDays;
  const WorkerLeaves leaves = ContextLeaves(c);
  std::vector<std::string> lines;
  lines.push_back(
      Line("Período: %s a %s", FormatCompetence(first).c_str(), FormatCompetence(last).c_str()));
  lines.push_back(Line("Salário: %17s (%d)", Money(baseSalary).c_str(), c.salaryUnit));

  double currentAmounts = 0;
  for (const ReceiptEntry& e : current.entries) {
    if (!monthly || !EarningOrDeduction(e) || VariableFlag(current, e.code) != '2') continue;
    currentAmounts += Signed(e);
    lines.push_back(Line("Atual:%20s (%03d %s)", Money(Signed(e)).c_str(), e.code,
                         Description(current, e).c_str()));
  }

  AverageRemunerationResult result;
  double sum = 0;
  const AverageWindow window{first, last};
  for (Date month = first; !window.Empty() && CompareCompetences(month, last) <= 0;
       month = AddMonths(month, 1)) {
    const std::vector<ReceiptEntry>* entries = MonthEntries(current, month);
    result.advancePaid += AdvancePaid(current, month, entries);
    if (!entries) entries = &kNoEntries;
    for (const ReceiptEntry& e : *entries)
      if (e.code == kAbsenceItem) result.item600References[MonthKey(month)] = e.reference;
    const int workedDays = MonthWorkedDays(c, leaves, month);
    if (workedDays < fewestDays) {
      lines.push_back(Line("%02d/%04d: %d dias trabalhados", month.month, month.year, workedDays));
      continue;
    }
    std::vector<std::string> monthLines;
    const double monthSum = MonthSum(current, month, *entries, monthLines);
    if (!monthly && monthSum <= 0) continue;
    ++result.monthsCounted;
    sum += monthSum;
    lines.insert(lines.end(), monthLines.begin(), monthLines.end());
  }

  const double average = result.monthsCounted ? sum / result.monthsCounted : 0;
  if (monthly) {
    result.average = RoundCents(baseSalary + currentAmounts + average);
  } else if (result.monthsCounted) {
    result.average = RoundCents(average);
  } else {
    result.average = ComputeItemValue(current, kSalaryItem, kReferenceDays, 0);
  }
  lines.push_back(Line("Meses: %d", result.monthsCounted));
  lines.push_back(Line("Remuneração:%14s", Money(result.average).c_str()));
  if (detail) *detail = std::move(lines);
  return result;
}

}  // namespace tv
