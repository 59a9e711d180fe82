/*
 * Collects the final receipts of one competence for the workers of one employer, in a single walk
 * over the worker register.
 */
#include "print/forms/competence_receipts.h"

#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_type_rules.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "text/text_helpers.h"

namespace tv {

std::vector<WorkerReceipt> EmployerReceipts(const std::string& employerKey,
                                            const ReceiptHistory& history, const Date& competence) {
  std::vector<WorkerReceipt> found;
  const RegisterDef& w = WorkerRegister();
  ForEachRecord(w, [&](const RecordView& r) {
    // Only the leading kEmployerKeyWidth characters of the worker's employer field, trimmed, are
    // compared; returning true goes on to the next worker.
    if (TrimRight(r.Field(w, kWorkerEmployer).substr(0, kEmployerKeyWidth)) != employerKey)
      return true;
    // The history is keyed by the trimmed first kReceiptWorkerKeyLength characters of the worker's
    // code.
    std::string key = TrimRight(r.Field(w, kWorkerCode).substr(0, kReceiptWorkerKeyLength));
    if (const StoredReceipt* s = history.Find(competence, key, kFinalReceipt))
      found.push_back({r.number, key, TrimRight(r.Field(w, kWorkerName)), *s});
    return true;
  });
  return found;
}

}  // namespace tv
