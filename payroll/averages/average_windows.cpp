#include "payroll/averages/average_windows.h"

namespace tv {
namespace {

constexpr int kDecember = 12, kNovember = 11;

}  // namespace

Date AddMonths(const Date& competence, int months) {
  const int index = competence.year * 12 + competence.month - 1 + months;
  return Date{1, index % 12 + 1, index / 12};
}

bool AverageWindow::Empty() const {
  return first.Empty() || last.Empty() || CompareCompetences(first, last) > 0;
}

AverageWindow MonthsBefore(const Date& competence, int months) {
  Date month = competence;
  if (month.month == kThirteenthMonth) month.month = kDecember;
  return {AddMonths(month, -months), AddMonths(month, -1)};
}

AverageWindow ThirteenthWindow(const CalculationContext& c) {
  const int year = c.competence.year;
  AverageWindow w{Date{1, 1, year}, Date{1, c.competence.month, year}};
  if (!c.admission.Empty() && CompareCompetences(c.admission, w.first) > 0)
    w.first = Date{1, c.admission.month, c.admission.year};
  if (c.competence.month == kThirteenthMonth)
    w.last.month = kNovember;
  else if (c.kind != kTerminationCalculation && c.competence.month < kDecember)
    w.last = AddMonths(w.last, -1);
  if (!c.leaving.Empty() && CompareCompetences(c.leaving, w.last) < 0)
    w.last = Date{1, c.leaving.month, c.leaving.year};
  return w;
}

}  // namespace tv
