#pragma once
// The periods of eSocial events: the validity of a table event and the period
// of assessment (perApur) of a periodic event.
#include <string>

#include "efiles/xml_file.h"

namespace tv {

// A validity as the table-event dialog holds it: start and end months as
// "MM/YYYY" texts, empty when not typed.
struct Validity {
  std::string start;
  std::string end;
};

// "YYYY-MM" of a "MM/YYYY" text (at most its first 7 characters); "" when
// the year is 0 or less.
std::string ValidityMonth(const std::string& competence);

// "YYYY-MM-DD" of a "DD/MM/YYYY" date; "" for an empty date.
std::string IsoDate(const std::string& date);

// iniValid (mandatory, so an empty start is refused) and fimValid (only
// when given), both "YYYY-MM".
void WriteValidity(XmlFile& file, const Validity& validity);
// The novaValidade group: only for an alteration (action 2) with a new start
// month typed.
void WriteNewValidity(XmlFile& file, int action, const Validity& newValidity);

// perApur and indApuracao: the thirteenth salary (month 13) of an annual
// assessment (monthly != 1) is the year "YYYY" with indApuracao 2; anything
// else is "YYYY-MM" with 1, "" for a year of 0 or less.
struct PeriodOfAssessmentText {
  std::string text;
  int indApuracao = 1;
};
PeriodOfAssessmentText PeriodOfAssessment(int year, int month, int monthly);

}  // namespace tv
