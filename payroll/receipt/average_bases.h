#pragma once
// The average bases of an entry: the worker's average remuneration over a
// window of months.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// 46 and 50: the 6 or 12 months before the competence; 53: the
// thirteenth-salary window, and with `percent` times the advance twelfths
// (A + B) / 12; 57: the current acquisition period, from its start up to
// 12 months and not past the month before the competence. 0 for any other
// selector and for an empty window.
double AverageBase(const ReceiptModel& m, int selector, bool percent);

}  // namespace tv
