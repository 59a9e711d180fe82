#pragma once
// The windows of months the averages run over.
#include "payroll/receipt/calculation_context.h"

namespace tv {

// The competences first..last (months 1 to 12); empty when first is after
// last or either is unset.
struct AverageWindow {
  Date first, last;
  bool Empty() const;
};

// The competence `months` months after (before, when negative) the
// competence, day 1; months 1 to 12 only.
Date AddMonths(const Date& competence, int months);

// The `months` competences before the competence (month 13 counts as
// December): 6 for base selector 46, 12 for 50.
AverageWindow MonthsBefore(const Date& competence, int months);

// The thirteenth-salary window of the context's year: from the admission
// month (1 January when the worker was admitted before the year) to the
// competence month, or to the leaving month when the worker left before it.
// Outside a termination calculation a competence below 12 ends it at the
// month before, and competence 13 at November.
AverageWindow ThirteenthWindow(const CalculationContext& c);

}  // namespace tv
