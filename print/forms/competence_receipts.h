#pragma once
// The final receipts of one competence that belong to an employer's
// workers: what "Imprimir Recibos" lists and what is printed for a whole
// competence.
#include <string>
#include <vector>

#include "payroll/receipt/receipt_history.h"
#include "text/dates.h"

namespace tv {

constexpr const char* kNoStoredReceipts = "Nenhum recibo gravado nesta competência.";

struct WorkerReceipt {
  long workerRecord = -1;
  std::string code;  // the worker's key, the first 10 characters of its code
  std::string name;
  StoredReceipt receipt;
};

// The final receipt of the competence of each live worker whose employer key
// is `employerKey`, in worker file order; workers without one are left out.
std::vector<WorkerReceipt> EmployerReceipts(const std::string& employerKey,
                                            const ReceiptHistory& history, const Date& competence);

}  // namespace tv
