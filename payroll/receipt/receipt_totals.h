#pragma once
// The totals of a receipt and the entries that settle its net on a final
// receipt.
#include "payroll/receipt/receipt_model.h"

namespace tv {

constexpr int kRoundingItem = 994;     // up to the next whole real
constexpr int kNegativeNetItem = 996;  // what the deductions exceed the earnings by
constexpr int kRoundNetUp = 1;         // the employer's rounding option

// 191 the earnings, 192 the deductions, 193 the net rounded to cents; the
// hidden worker INSS base, IRRF base, FGTS base and the FGTS deposit on it.
ReceiptTotals ComputeTotals(const ReceiptModel& m);

// A negative net gets 996 for the difference (the net becomes 0). With the
// employer's rounding option 1 and a worker who stays past the competence,
// a net with cents gets 994 up to the next whole real.
void SettleNet(ReceiptModel& m);

}  // namespace tv
