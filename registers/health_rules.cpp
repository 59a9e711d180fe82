/*
 * Decides whether a health record's date can be saved and returns the first rule it breaks as a
 * message that uses the kind's date noun, or "" when the date passes every rule.
 */
#include "registers/health_rules.h"

#include "registers/health_register.h"
#include "text/dates.h"

namespace tv {

std::string HealthDateProblem(const HealthDates& d) {
  const std::string noun = HealthDateNoun(d.kind);
  const Date date = ParseDate(d.date);
  // The checks stop at the first failure, in this order: an invalid date, a change of the stored
  // year, an exam outside its certificate's year, and a year other than the file's. For example,
  // an exam dated a year after its certificate is refused as such even when that later year is the
  // file's year.
  if (!ValidDate(date)) return "Informe a data do " + noun + ".";
  const Date stored = ParseDate(d.stored);
  if (!stored.Empty() && stored.year != date.year)
    return "Não é permitido mudar o ano da data do " + noun + ".";
  const Date certificate = ParseDate(d.certificate);
  if (d.kind == kMedicalExam && !certificate.Empty() && certificate.year != date.year)
    return "A data do exame deve ser no mesmo ano do ASO.";
  if (date.year != d.fileYear)
    return "A data do " + noun + " deve ser do ano de " + std::to_string(d.fileYear) + ".";
  return "";
}

}  // namespace tv
