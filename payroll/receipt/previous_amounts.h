#pragma once
// The amounts of other receipts that a receipt's INSS and IRRF take into
// account, read from the model's history.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// Refills m.previous from m.history (nothing when there is no history):
//   with 326 on the receipt, the worker's final receipt of the month before,
//   when it was paid in this competence: 001 its monthly IRRF base, 560 its
//   monthly IRRF deductions, 540 its IRRF;
//   in December, the month-13 receipt: 340 its thirteenth INSS base, 501,
//   541 and 561 its entries;
//   the receipts of the year's earlier competences (order 1 to 11, 13, 12),
//   of every type: 179 their PLR IRRF bases, 564 and 544 their entries.
void FillPreviousAmounts(ReceiptModel& m);

// 990 and 988 of a final receipt from the worker's final receipt of the
// previous competence (order 1 to 11, 13, 12): its 996 and, with the
// employer's rounding option 1, its 994. The generator calls it before
// recalculating. Nothing without a history.
void CarryPreviousNet(ReceiptModel& m);

}  // namespace tv
