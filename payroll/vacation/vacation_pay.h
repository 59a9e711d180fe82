#pragma once
// The pay of a vacation document (a receipt model of calculation kind 2):
// its average, its entries and their recalculation.
//
//   356 vacation days   d x average / 30, reference d (every day of the
//                       concession; the receipts get each month's share)
//   364 abono days      b x average / 30, reference b
//   370                 entered by hand with a day count as reference (days
//                       paid beside the concession); recomputed as
//                       days x average / 30 like the others
// The recalculation adds the one-thirds 357, 365 and 371, the INSS 509, the
// IRRF 542, the alimony 562 and the loan provision 679.
#include <vector>

#include "payroll/receipt/receipt_model.h"
#include "platform/ui/window.h"

namespace tv {

constexpr int kVacationDaysItem = 356;
constexpr int kAbonoDaysItem = 364;
constexpr int kVacationByHandItem = 370;

// The competences of the acquisition period start..end (months 1 to 12).
std::vector<Date> AcquisitionCompetences(const Date& start, const Date& end);

// The average remuneration over the months of start..end, from the
// model's history (the base salary for an empty period).
double PeriodAverage(const ReceiptModel& m, const Date& start, const Date& end);

// PeriodAverage over the acquisition period, its months first loaded into
// `history`, which becomes the model's.
double VacationAverage(ui::Window* owner, ReceiptModel& m, ReceiptHistory& history,
                       const Date& acquisitionStart, const Date& acquisitionEnd);

// Sets the context's concession (start, vacation days), enters 356, 364
// and a 370 present, and recalculates (mode 1).
void EnterVacationPay(ReceiptModel& m, double average, const Date& start, int days, int abonoDays);

}  // namespace tv
