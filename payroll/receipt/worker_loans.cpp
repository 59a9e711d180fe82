/*
 * Builds loan records from the loan register and selects those with an instalment due in a
 * competence. LoanOf reads one record's fields. DueIn tests settlement, first instalment and
 * instalment count on month indexes. ReadWorkerLoans collects the worker's records and passes them
 * to LoansDueIn.
 */
#include "payroll/receipt/worker_loans.h"

#include "payroll/receipt/calculation_context.h"
#include "registers/loan_register.h"
#include "text/numbers.h"

namespace tv {
namespace {

// Consecutive months get consecutive indexes across years, so December and the next January differ
// by 1.
int MonthIndex(const Date& d) { return d.year * 12 + d.month - 1; }

bool DueIn(const LoanRecord& r, const Date& competence) {
  const int month = MonthIndex(competence);
  // A loan settled in the competence month itself is still due.
  if (!r.settled.Empty() && MonthIndex(r.settled) < month) return false;
  if (r.firstInstalment.Empty()) return true;
  const int elapsed = month - MonthIndex(r.firstInstalment);
  // With 3 instalments, the first month and the two after it have elapsed 0 to 2 and are due;
  // elapsed 3 is not. A count of 0 or less means no limit.
  return elapsed >= 0 && (r.instalments <= 0 || elapsed < r.instalments);
}

}  // namespace

LoanRecord LoanOf(const RecordView& r) {
  const RegisterDef& def = LoanRegister();
  LoanRecord record;
  record.firstInstalment = ParseDate(r.Field(def, kLoanFirstInstalment));
  record.instalments = static_cast<long>(LeadingInteger(r.Field(def, kLoanInstalments)));
  record.settled = ParseDate(r.Field(def, kLoanSettled));
  record.loan.code = r.Field(def, kLoanCode);
  record.loan.instalment = ParseAmount(r.Field(def, kLoanInstalment), 2);
  record.loan.percentage = ParseAmount(r.Field(def, kLoanPercentage), 2);
  record.loan.balance = ParseAmount(r.Field(def, kLoanBalance), 2);
  return record;
}

std::vector<WorkerLoan> LoansDueIn(const std::vector<LoanRecord>& records, const Date& competence) {
  std::vector<WorkerLoan> loans;
  // Month 13 never has loan instalments.
  if (competence.month == kThirteenthMonth) return loans;
  for (const LoanRecord& r : records)
    if (DueIn(r, competence)) loans.push_back(r.loan);
  return loans;
}

std::vector<WorkerLoan> ReadWorkerLoans(const std::string& workerKey, const Date& competence) {
  // Skips reading the register at all for month 13.
  if (competence.month == kThirteenthMonth) return {};
  const RegisterDef& def = LoanRegister();
  const OwnerFilter owned(def, workerKey);
  std::vector<LoanRecord> records;
  ForEachRecord(def, [&](const RecordView& r) {
    if (owned(r)) records.push_back(LoanOf(r));
    return true;
  });
  return LoansDueIn(records, competence);
}

}  // namespace tv
