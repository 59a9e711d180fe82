#pragma once
// The recalculation of a receipt's computed entries and totals, run after
// every change of its entries, competence, type, base salary or payment date,
// and by the generator.
#include "payroll/receipt/receipt_model.h"

namespace tv {

enum RecalculationMode : int {
  kRefreshTotals = 0,  // the totals only
  kRecalculate = 1,    // the computed entries (while the automatic setting is on) and the totals
  kInssOnly = 2,       // the INSS entries whatever the setting, and the totals
};

// In this order: a final salary receipt drops its 996 (and 994 with the
// rounding option 1); the salary 001 of a monthly-paid worker for the days
// of the month (PaySalaryForDays); the DSR reflex 025 (employer option 1 or
// 2); the one-third entries; the family allowance 251 (reference: the children);
// the previous amounts from the history (FillPreviousAmounts), which the
// December INSS already needs; INSS (509 alone in a vacation calculation
// with its days); alimony and IRRF in rounds; on final documents the
// payroll loans; a final salary receipt settles its net (996, 994); the
// totals.
void RecalculateReceipt(ReceiptModel& m, int mode);

}  // namespace tv
