#pragma once
// The family allowance entry 251 of a receipt.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// The allowance for `children` on the month's contribution base (worker
// INSS 1), brought to a whole month by the "11101" day count and paid for
// the days of the "11000" count.
double FamilyAllowanceAmount(const ReceiptModel& m, int children);

}  // namespace tv
