/*
 * Builds a ReceiptSheet from a receipt model plus the employer's and the worker's register
 * records. The sheet takes the earnings and deductions, the computed totals and bases, the IRRF
 * bracket rate, the title suffix and the message. The helper functions fill the employer and
 * worker blocks, and every field read through Field is trimmed.
 */
#include "print/forms/receipt_sheet_data.h"

#include <algorithm>

#include "payroll/irrf_table.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/payroll_loans.h"
#include "payroll/receipt/receipt_totals.h"
#include "print/forms/record_texts.h"
#include "registers/employer_register.h"
#include "registers/job_title_register.h"
#include "registers/worker_register.h"
#include "store/record_data.h"
#include "text/dates.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {
namespace {


// A negative record number reads nothing and gives an empty text.
std::string Field(const RegisterDef& def, long n, int field) {
  std::string text;
  if (n >= 0)
    ReadField(nullptr, nullptr, n, text, field, 0, def.file, def.recordLength, def.Widths());
  return Trim(text);
}

void FillEmployer(ReceiptSheet& s, long n) {
  const RegisterDef& e = EmployerRegister();
  s.employerName = Field(e, n, kEmployerName);
  // Street, number and complement are joined by spaces, and the district is added after " - ":
  // "Rua A", "10", "" and "Centro" give "Rua A 10 - Centro".
  s.employerAddress = JoinNonEmpty(
      {JoinNonEmpty(
           {Field(e, n, kPartyStreet), Field(e, n, kPartyNumber), Field(e, n, kPartyComplement)},
           " "),
       Field(e, n, kPartyDistrict)},
      " - ");
  s.employerCity = JoinNonEmpty({Field(e, n, kEmployerCity), Field(e, n, kEmployerState)}, " - ");
  std::string document = Field(e, n, kEmployerDocument);
  s.inscription = std::string(DocumentKindLabel(DocumentKind(document))) + ": " + document;
}

void FillWorker(ReceiptSheet& s, long n, long employer) {
  const RegisterDef& w = WorkerRegister();
  // The worker's registration is preferred; the worker code is used only when the registration is
  // empty.
  std::string code = Field(w, n, kWorkerRegistration);
  if (code.empty()) code = Field(w, n, kWorkerCode);
  s.worker = JoinNonEmpty({code, Field(w, n, kWorkerName)}, " - ");
  // One job title is asked for, so `front()` takes its name.
  s.jobTitle = JobTitleNames(EmployerKeyOf(employer), {Field(w, n, kWorkerJobTitle)}).front();
}

}  // namespace

std::string ReceiptTitleSuffix(int category) {
  // Category 701 gives the RPA suffix, 800 and above give none, and anything below 700, negatives
  // included, gives " DE SALÁRIO".
  if (category >= 700 && category < 800) return " A AUTÔNOMO - RPA";
  if (category >= 800) return "";
  return " DE SALÁRIO";
}

double IrrfBracketRate(const Date& competence, double base) {
  IrrfRow row = IrrfRowFor(TableCompetence(competence), kIrrfMonthly);
  // Returns the first bracket whose limit is 0 or at least `base`, so a base equal to a limit
  // falls in that bracket; when none matches, the fifth bracket's rate is used.
  for (const IrrfBracket& b : row.brackets)
    if (b.limit == 0 || base <= b.limit) return b.rate;
  return row.brackets[4].rate;
}

ReceiptSheet MakeReceiptSheet(const ReceiptPrintInput& in) {
  const ReceiptModel& m = *in.model;
  ReceiptSheet s;
  s.title = "Recibo de Salário";
  s.titleSuffix = ReceiptTitleSuffix(m.context.category);
  s.competence = FormatCompetence(m.context.competence);
  FillEmployer(s, in.employerRecord);
  FillWorker(s, in.workerRecord, in.employerRecord);
  for (const ReceiptEntry& e : m.entries) {
    // Only earnings and deductions become lines, in entry order; entries of any other kind are
    // left out.
    if (e.kind != kEarning && e.kind != kDeduction) continue;
    s.lines.push_back({e.code, e.description, e.reference, e.amount, e.kind == kDeduction});
  }
  ReceiptTotals t = ComputeTotals(m);
  s.earnings = t.earnings;
  s.deductions = t.deductions;
  s.net = t.net;
  s.baseSalary = m.context.baseSalary;
  s.inssBase = t.inssBase;
  s.fgtsBase = t.fgtsBase;
  s.fgts = t.fgts;
  s.irrfBase = t.irrfBase;
  // The bracket is looked up with the IRRF base from the computed totals, not with the base
  // salary.
  s.irrfBracket = IrrfBracketRate(m.context.competence, t.irrfBase);
  const bool partialLoan =
      std::any_of(m.entries.begin(), m.entries.end(),
                  [](const ReceiptEntry& e) { return e.code == kLoanItem && e.partial; });
  s.message = partialLoan ? kPartialLoanNotice : in.message;
  return s;
}

}  // namespace tv
