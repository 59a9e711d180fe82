/*
 * Maps payroll competences, including the thirteenth-salary month 13, onto calendar months for
 * tables, day counts and ordering.
 */
#include "payroll/receipt/calculation_context.h"

namespace tv {

Date TableCompetence(const Date& competence) {
  if (competence.month != kThirteenthMonth) return competence;
  return Date{1, 12, competence.year};
}

int CompetenceDays(const Date& competence) {
  // Month 13, or any month outside 1 to 12, counts 30 days. Other months take their calendar
  // length, for example 29 for February 2024.
  if (competence.month < 1 || competence.month > 12) return 30;
  return DaysInMonth(competence.year, competence.month);
}

Date PreviousPayrollCompetence(const Date& competence) {
  const int year = competence.year;
  switch (competence.month) {
    case 1: return Date{1, 12, year - 1};
    case 12: return Date{1, kThirteenthMonth, year};
    case kThirteenthMonth: return Date{1, 11, year};
    default: return Date{1, competence.month - 1, year};
  }
}

bool InCompetence(const Date& date, const Date& competence) {
  // A calendar date's month is never 13, so no date falls in a month-13 competence.
  return !date.Empty() && date.month == competence.month && date.year == competence.year;
}

}  // namespace tv
