#pragma once
// Whether a receipt deducted less of the worker's payroll loans than their
// instalments of the competence: the margin the receipt allows ran out.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// True when the receipt holds loan entries (676) and their sum is below the
// sum of the instalments due in the competence.
bool LoanPartlyDeducted(const ReceiptModel& m);

}  // namespace tv
