#include "payroll/averages/thirteenth_twelfths.h"

#include <algorithm>
#include <array>

#include "payroll/averages/average_windows.h"
#include "payroll/receipt/worker_registers.h"

namespace tv {
namespace {

constexpr int kCounts = 5;  // A to E; the sixth place counts months owed nothing
constexpr int kDecember = 12;

int& CountOf(TwelfthCounts& t, int index) {
  std::array<int*, kCounts> counts = {&t.a, &t.b, &t.c, &t.d, &t.e};
  return *counts[static_cast<size_t>(index)];
}

Date Later(const Date& a, const Date& b) { return CompareDates(a, b) >= 0 ? a : b; }
Date Earlier(const Date& a, const Date& b) { return CompareDates(a, b) <= 0 ? a : b; }

}  // namespace

TwelfthCounts CountTwelfths(const WorkerLeaves& leaves, const Date& from, const Date& to) {
  TwelfthCounts t;
  for (Date month{1, from.month, from.year}; CompareCompetences(month, to) <= 0;
       month = AddMonths(month, 1)) {
    const Date first = Later(from, month);
    const Date last =
        Earlier(to, Date{DaysInMonth(month.year, month.month), month.month, month.year});
    if (DayNumber(last) - DayNumber(first) + 1 < kTwelfthDays) continue;
    const std::vector<LeaveDay> days = leaves.MonthDays(month.year, month.month);
    std::array<int, kCounts + 1> byCount{};
    for (int d = first.day; d <= last.day; ++d)
      ++byCount[static_cast<size_t>(days[static_cast<size_t>(d - 1)].thirteenthCount - 'A')];
    const int most = static_cast<int>(std::max_element(byCount.begin(), byCount.end()) -
                                      byCount.begin());
    if (most < kCounts) ++CountOf(t, most);
  }
  return t;
}

TwelfthCounts ThirteenthTwelfths(const CalculationContext& c) {
  const int year = c.competence.year;
  Date from{1, 1, year};
  Date to{31, 12, year};
  // An advance before December is paid on the months up to the one before
  // the payment (Decreto 57.155/1965 art. 3); December and month 13 pay the
  // year, and a worker leaving in the competence is paid to the leaving date.
  if (c.competence.month < kDecember && c.kind != kTerminationCalculation &&
      !InCompetence(c.leaving, c.competence))
    to = PreviousDay(Date{1, c.competence.month, year});
  if (!c.admission.Empty()) from = Later(from, c.admission);
  if (!c.leaving.Empty()) to = Earlier(to, c.leaving);
  if (CompareDates(from, to) > 0) return {};
  return CountTwelfths(ContextLeaves(c), from, to);
}

}  // namespace tv
