/*
 * Turns the dialog's "MM/YYYY" and "DD/MM/YYYY" texts into the "YYYY-MM" and "YYYY-MM-DD" forms of
 * the XML. From these it writes the validity, novaValidade and period-of-assessment values.
 */
#include "efiles/periods.h"

#include <cstdio>

#include "efiles/xml_writer.h"
#include "text/dates.h"

namespace tv {

namespace {

std::string YearMonth(int year, int month) {
  // A year of 0 or less gives an empty text rather than a zero-year month.
  if (year <= 0) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", year, month);
  return text;
}

}  // namespace

std::string ValidityMonth(const std::string& competence) {
  // Only the first seven characters are parsed, with day 1.
  Date d = ParseCompetenceDate(1, competence.substr(0, 7));
  return YearMonth(d.year, d.month);
}

std::string IsoDate(const std::string& date) {
  Date d = ParseDate(date);
  if (d.year <= 0) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

void WriteValidity(XmlFile& file, const Validity& validity) {
  WriteValue(file, "iniValid", ValidityMonth(validity.start), 0);
  WriteOptional(file, "fimValid", ValidityMonth(validity.end));
}

void WriteNewValidity(XmlFile& file, int action, const Validity& newValidity) {
  if (action != 2 || newValidity.start.empty()) return;
  OpenTag(file, "novaValidade");
  WriteValidity(file, newValidity);
  CloseTag(file, "novaValidade");
}

PeriodOfAssessmentText PeriodOfAssessment(int year, int month, int monthly) {
  // Month 13 of year 2023 with monthly 0 gives "2023" and indApuracao 2. With monthly 1 it falls
  // through to "2023-13" and 1.
  if (month == 13 && monthly != 1) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", year);
    return {text, 2};
  }
  return {YearMonth(year, month), 1};
}

}  // namespace tv
