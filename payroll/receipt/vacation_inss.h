#pragma once
// The INSS of a vacation (entry 509), spread over the months it covers.
#include "payroll/receipt/receipt_model.h"
#include "payroll/tax_amount.h"

namespace tv {

// The vacation's INSS: its remuneration is the vacation INSS base (worker
// INSS 3) of the model's entries; for each month of the `days` days from
// `start`, the INSS table of that month on remuneration x the vacation days
// in the month / `days`, the months summed. The rate shown is the one of the
// first month. The vacation document enters the amount as 509;
// RecalculateReceipt does it for a vacation calculation whose context has
// vacationStart and vacationDays. An empty start takes the competence's
// table for the whole remuneration.
TaxAmount VacationInss(const ReceiptModel& m, const Date& start, int days);

// 509 = VacationInss over the context's vacationStart and vacationDays,
// reference the rate.
void ComputeVacationInssEntry(ReceiptModel& m);

}  // namespace tv
