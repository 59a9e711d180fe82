#pragma once
// The legal deadlines of a vacation (CLT): it is granted within the twelve
// months after its acquisition period (art. 134), or its pay is due in
// double (art. 137), and paid at least two days before it starts
// (art. 145). Breaking them is warned about, not refused.
#include "payroll/vacation/vacation_file.h"

namespace tv {

// The last day of the concession period: the twelve months after the
// acquisition period.
Date ConcessionPeriodEnd(const Date& acquisitionEnd);

// Whether a day of the concession falls after the concession period.
bool DueInDouble(const VacationRecord& v);

// The last day the vacation should be paid on: two days before its start.
Date LatestPaymentDate(const Date& start);

// Whether the payment date comes after that day.
bool PaidLate(const VacationRecord& v);

}  // namespace tv
