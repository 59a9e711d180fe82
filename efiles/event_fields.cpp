/*
 * Turns record field text into values: a trimmed leading integer, a membership test over a brace
 * list, a year-month key for comparing competences, and a filter that keeps only "1" or "2".
 */
#include "efiles/event_fields.h"

#include <cstdlib>

#include "text/dates.h"
#include "text/text_helpers.h"

namespace tv {

int FieldNumber(const std::string& field) { return std::atoi(Trim(field).c_str()); }

bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

int CompetenceKey(const std::string& competence) {
  Date d = ParseCompetenceDate(1, competence);
  // Example: 03/2024 gives 2024*100+3 = 202403, so a later month always has a larger key.
  return d.year * 100 + d.month;
}

std::string OneOrTwo(const std::string& field) { return field == "1" || field == "2" ? field : ""; }

}  // namespace tv
