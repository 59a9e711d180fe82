/*
 * Reads the employer block of a report from an employer record, one field at a time, with trailing
 * blanks trimmed.
 */
#include "reports/report_employer.h"

#include <string>

#include "print/forms/record_texts.h"
#include "registers/employer_register.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr size_t kCnpjDigits = 14;

std::string Field(long record, int field) {
  std::string text;
  ReadEmployerField(nullptr, nullptr, record, text, field, 0);
  return TrimRight(text);
}

}  // namespace

ReportEmployer ReadReportEmployer(long employerRecord) {
  auto f = [&](int field) { return Field(employerRecord, field); };
  ReportEmployer e;
  e.name = f(kPartyName);
  e.inscription = f(kEmployerDocument);
  size_t digits = 0;
  // Only decimal digits are counted, so punctuation in the document does not matter. Exactly 14
  // digits gives the CNPJ label, and any other count gives CPF.
  for (char c : e.inscription) digits += c >= '0' && c <= '9';
  e.inscriptionLabel = digits == kCnpjDigits ? "CNPJ" : "CPF";
  // Street, number and complement are joined by JoinNonEmpty with a single space as separator.
  e.address = JoinNonEmpty({f(kPartyStreet), f(kPartyNumber), f(kPartyComplement)}, " ");
  e.district = f(kPartyDistrict);
  e.city = f(kPartyCity);
  e.state = f(kPartyState);
  return e;
}

}  // namespace tv
