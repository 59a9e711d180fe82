#include "payroll/receipt/worker_loans.h"

#include "payroll/receipt/calculation_context.h"
#include "registers/loan_register.h"
#include "registers/register_records.h"
#include "text/numbers.h"

namespace tv {
namespace {

int MonthIndex(const Date& d) { return d.year * 12 + d.month - 1; }

bool DueIn(const Date& first, long instalments, const Date& settled, const Date& competence) {
  const int month = MonthIndex(competence);
  if (!settled.Empty() && MonthIndex(settled) < month) return false;
  if (first.Empty()) return true;
  const int elapsed = month - MonthIndex(first);
  return elapsed >= 0 && (instalments <= 0 || elapsed < instalments);
}

}  // namespace

std::vector<WorkerLoan> ReadWorkerLoans(const std::string& workerKey, const Date& competence) {
  std::vector<WorkerLoan> loans;
  if (competence.month == kThirteenthMonth) return loans;
  const RegisterDef& def = LoanRegister();
  const OwnerFilter owned(def, workerKey);
  ForEachRecord(def, [&](const RecordView& r) {
    if (!owned(r)) return true;
    if (!DueIn(ParseDate(r.Field(def, kLoanFirstInstalment)),
               LeadingInteger(r.Field(def, kLoanInstalments)),
               ParseDate(r.Field(def, kLoanSettled)), competence))
      return true;
    WorkerLoan loan;
    loan.code = r.Field(def, kLoanCode);
    loan.instalment = ParseAmount(r.Field(def, kLoanInstalment), 2);
    loan.percentage = ParseAmount(r.Field(def, kLoanPercentage), 2);
    loan.balance = ParseAmount(r.Field(def, kLoanBalance), 2);
    loans.push_back(loan);
    return true;
  });
  return loans;
}

}  // namespace tv
