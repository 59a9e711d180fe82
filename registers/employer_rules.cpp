/*
 * Applies company-level rules over the employer file. SameCompany treats two display inscriptions
 * as one company when they are of the same kind and share a prefix. HasBranches scans the records
 * for another employer of the same company, optionally one active in a competence.
 * CompanyEstablishments collects the code and name of every record that matches an inscription.
 */
#include "registers/employer_rules.h"

#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// A display CPF "ddd.ddd.ddd-dd" is 14 characters. The CNPJ root "dd.ddd.ddd" is the first 10
// characters of its display form.
constexpr size_t kCpfChars = 14, kCnpjRootChars = 10;

// Started not after the competence, closed (if at all) not before it.
bool ActiveIn(const std::string& start, const std::string& closing, const Date& competence) {
  // A blank or unparsable date fails ValidDate and so sets no limit.
  const Date from = ParseDate(start), to = ParseDate(closing);
  if (ValidDate(from) && CompareCompetences(from, competence) > 0) return false;
  // A closing in the competence's own month still counts as active (>= 0).
  return !ValidDate(to) || CompareCompetences(to, competence) >= 0;
}

}  // namespace

bool SameCompany(const std::string& a, const std::string& b) {
  const int kind = DocumentKind(a);
  // A CPF never matches a CNPJ, and an unrecognised inscription matches nothing.
  if (kind == kNoDocument || kind != DocumentKind(b)) return false;
  const size_t chars = kind == kCPF ? kCpfChars : kCnpjRootChars;
  return a.compare(0, chars, b, 0, chars) == 0;
}

bool HasBranches(long n, const Date* competence) {
  std::string document;
  // A negative record, a branch ("1"), a failed read or a blank document returns false without
  // scanning.
  if (n < 0 || EmployerHeadOffice(n) == 1 ||
      !ReadEmployerField(nullptr, nullptr, n, document, kEmployerDocument, 0) || document.empty())
    return false;
  const RegisterDef& def = EmployerRegister();
  bool found = false;
  ForEachRecord(def, [&](const RecordView& r) {
    // The record itself and other companies' records are skipped, returning true to go on.
    if (r.number == n || !SameCompany(document, r.Field(def, kEmployerDocument))) return true;
    found = !competence ||
            ActiveIn(r.Field(def, kEmployerStart), r.Field(def, kEmployerClosing), *competence);
    // After a match the callback returns false; later records would otherwise overwrite found.
    return !found;
  });
  return found;
}

std::string CompanyEstablishments(const std::string& inscription) {
  const RegisterDef& def = EmployerRegister();
  std::string text;
  ForEachRecord(def, [&](const RecordView& r) {
    // The record with this very inscription is included too.
    if (SameCompany(inscription, r.Field(def, kEmployerDocument))) {
      if (!text.empty()) text += "\n";
      // The code is padded to 11 characters, its field width, so the names line up.
      text += PadRight(r.Field(def, kEmployerCode), 11) + r.Field(def, kEmployerName);
    }
    return true;
  });
  return text;
}

}  // namespace tv
