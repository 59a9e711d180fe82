/*
 * Counts a competence's worked days from the context and a mask, then turns a count into a day
 * factor. WorkedDays picks a starting count by context kind and removes days before admission or
 * transfer. Outside month 13 it also removes the leave, vacation and absence days the mask asks
 * for, recording the state. The result is clamped to 0–30.
 */
#include "payroll/receipt/worked_days.h"

#include <algorithm>

namespace tv {
namespace {

constexpr int kMonthDays = 30;

// Returns false when the mask ends before `position`, so a short mask is never read past its end.
bool MaskIs(const char* mask, int position, char value) {
  for (int i = 1; i < position; ++i)
    if (!mask[i - 1]) return false;
  return mask[position - 1] == value;
}

// Proportional only for a count strictly between 0 and 30 that falls short of the month, unless
// `strict` forces it.
bool Proportional(double days, int monthDays, bool strict) {
  return days > 0 && days < kMonthDays && (days < monthDays || strict);
}

}  // namespace

DayCount WorkedDays(const CalculationContext& c, const char* mask, int documentVacation) {
  const int monthDays = CompetenceDays(c.competence);
  DayCount count;
  if (c.kind == kOutsideDocument) {
    count.days = kMonthDays;
  } else if (c.kind == kVacationCalculation) {
    count.days = c.vacationDays > 0 ? c.vacationDays : kMonthDays;
  } else {
    count.days =
        MaskIs(mask, 2, '1') && InCompetence(c.leaving, c.competence) ? c.leaving.day : monthDays;
  }
  if (InCompetence(c.admission, c.competence)) {
    // Admission on day 10 of a 31-day month takes out 9 days, leaving 22.
    count.days -= c.admission.day - 1;
  } else if (InCompetence(c.transfer, c.competence)) {
    count.days -= c.transfer.day - 1;
  }
  const bool leave = MaskIs(mask, 3, '1') || MaskIs(mask, 3, '2');
  const bool vacation = MaskIs(mask, 4, '1');
  const bool absence = MaskIs(mask, 5, '1');
  if ((leave || vacation || absence) && c.competence.month != kThirteenthMonth) {
    int away = 0;
    // A leave covering the month takes out every day counted so far, whatever the admission has
    // already removed.
    if (leave && c.leave.leave >= monthDays) {
      away = count.days;
      count.state = kWholeMonthLeave;
    } else if (leave) {
      away = c.leave.leave;
    }
    if (vacation) away += std::max(c.leave.vacation, documentVacation);
    if (absence) away += c.leave.absence;
    count.days -= away;
    if (count.state == kNormalMonth && away > 0)
      count.state = away >= monthDays ? kWholeMonthAway : kPartlyAway;
    // A full 31-day (or 28-day) month counts as 30.
    if (count.days == monthDays) count.days = kMonthDays;
  }
  // Combined away days can exceed the count, so the result is held at 0 or above.
  count.days = std::clamp(count.days, 0, kMonthDays);
  return count;
}

double DayFactor(double days, int monthDays, bool strict) {
  if (days <= 0) return 0;
  return Proportional(days, monthDays, strict) ? days / kMonthDays : 1.0;
}

double InverseDayFactor(int days, int monthDays, bool strict) {
  return Proportional(days, monthDays, strict) ? kMonthDays / double(days) : 1.0;
}

}  // namespace tv
