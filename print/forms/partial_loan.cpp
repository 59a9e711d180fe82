/*
 * Compares the loan entries of a receipt with the instalments read for the receipt's worker and
 * competence.
 */
#include "print/forms/partial_loan.h"

#include "payroll/pay_item_codes.h"
#include "payroll/receipt/worker_loans.h"

namespace tv {

bool LoanPartlyDeducted(const ReceiptModel& m) {
  double deducted = 0;
  bool any = false;
  for (const ReceiptEntry& e : m.entries) {
    if (e.code != kLoanItem) continue;
    deducted += e.amount;
    any = true;
  }
  if (!any) return false;
  double due = 0;
  for (const WorkerLoan& loan : ReadWorkerLoans(m.context.workerKey, m.context.competence))
    due += loan.instalment;
  // Half-cent tolerance: 100.00 due against 99.996 deducted differs by 0.004 and counts as fully
  // deducted.
  return due - deducted >= 0.005;
}

}  // namespace tv
