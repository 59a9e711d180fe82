#pragma once
// The twelfths of a year's thirteenth salary, counted from the worker's
// admission, leaving date and leave records.
#include "registers/worker_leaves.h"
#include "payroll/receipt/calculation_context.h"

namespace tv {

// The months that count, by what the worker did in them: A normal months
// (worked, vacation, paid or unpaid leave), B maternity paid by the
// employer, C work accident, D maternity paid by the social security, E
// military service (see ThirteenthCountOf). A month mostly away on a leave
// the employer owes no thirteenth salary for is in no count.
struct TwelfthCounts {
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  // The twelfths the employer's advance is paid on: A and B.
  int AdvanceTwelfths() const { return a + b; }
};

// The counts over the days from..to (both included). A month counts when
// 15 days or more of it (kTwelfthDays) fall between from and to; it goes to
// the count whose days fill most of those days, A before B before C ... on a
// tie.
TwelfthCounts CountTwelfths(const WorkerLeaves& leaves, const Date& from, const Date& to);

// The counts of the thirteenth salary of the competence's year (month 13:
// the same year): from the admission date, or 1 January, to the leaving date,
// or 31 December; before December, outside a termination and for a worker
// not leaving in the competence (the advance), to the end of the month
// before the competence. The months still to come in the year count as the
// leave records hold them, so the month-13 payment is for the whole year and
// the December settlement only corrects the average; the advance, on fewer
// months, is deducted whole (680) from it.
TwelfthCounts ThirteenthTwelfths(const CalculationContext& c);

}  // namespace tv
