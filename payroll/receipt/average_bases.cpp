/*
 * Picks the month window for an average selector and averages the worker's remuneration over it
 * with AverageRemuneration, starting from the context's base salary. Any selector without a window
 * yields an empty window and so a zero base.
 */
#include "payroll/receipt/average_bases.h"

#include "payroll/averages/average_remuneration.h"
#include "payroll/averages/average_windows.h"
#include "payroll/averages/thirteenth_twelfths.h"

namespace tv {
namespace {

enum AverageSelector : int {
  kSixMonths = 46,
  kTwelveMonths = 50,
  kThirteenthSalary = 53,
  kVacation = 57,
};

constexpr int kAcquisitionMonths = 12;

// Example: with an acquisition start in mid-March 2023 and the competence January 2024, the window
// runs from March 2023 to February 2024 and is cut to December 2023. If the period starts in the
// competence month itself, the cut would fall before the first month, so the last month is set
// back to the first.
AverageWindow AcquisitionWindow(const CalculationContext& c) {
  if (c.acquisitionStart.Empty()) return {};
  AverageWindow w;
  w.first = Date{1, c.acquisitionStart.month, c.acquisitionStart.year};
  w.last = AddMonths(w.first, kAcquisitionMonths - 1);
  const Date before = MonthsBefore(c.competence, 1).last;
  if (CompareCompetences(before, w.last) < 0) w.last = before;
  if (CompareCompetences(w.last, w.first) < 0) w.last = w.first;
  return w;
}

AverageWindow WindowOf(const CalculationContext& c, int selector) {
  switch (selector) {
    case kSixMonths:
      return MonthsBefore(c.competence, 6);
    case kTwelveMonths:
      return MonthsBefore(c.competence, 12);
    case kThirteenthSalary:
      return ThirteenthWindow(c);
    case kVacation:
      return AcquisitionWindow(c);
    default:
      return {};
  }
}

}  // namespace

double AverageBase(const ReceiptModel& m, int selector, bool percent) {
  const AverageWindow w = WindowOf(m.context, selector);
  if (w.Empty()) return 0;
  double b = AverageRemuneration(m, m.context.baseSalary, w.first, w.last, nullptr).average;
  // Only a percentage on selector 53 is scaled by the twelfths; the other units take the full
  // average.
  if (selector == kThirteenthSalary && percent)
    b *= ThirteenthTwelfths(m.context).AdvanceTwelfths() / 12.0;
  return b;
}

}  // namespace tv
