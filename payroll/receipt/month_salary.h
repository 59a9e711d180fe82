#pragma once
// The salary of a monthly-paid worker pays the days of the month the worker
// was under contract and at work: a month of the law is 30 days (CLT art.
// 64, Lei 605/1949 art. 7 par. 2), so 14 days pay 14/30 of it. The days
// before the admission, after the leaving date, of leaves and absences and
// of the vacation the vacation document pays come off (the worked-day count
// "11211").
#include "payroll/receipt/receipt_model.h"

namespace tv {

// True for a worker paid by the month (salary unit monthly or unset).
bool MonthlyPaid(const CalculationContext& c);

// The vacation days of the month that the receipt's vacation lines pay:
// the reference of 356 (the spread gives it the month's days), 0 without.
int ReceiptVacationDays(const ReceiptModel& m);

// The base salary for the whole month's salary item, 001 with reference
// "1" month, in the receipt's competence: what the entry of 001 must hold.
double MonthSalary(const ReceiptModel& m);

// Recalculation step: the salary item 001 of a monthly-paid worker with a
// base salary, computed from it (selectors 10 and 23) for a reference, is
// computed again for the days of the month, in its place in the list; none
// when no day is paid. Not in a vacation document nor in month 13.
void PaySalaryForDays(ReceiptModel& m);

}  // namespace tv
