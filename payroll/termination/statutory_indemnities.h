#pragma once
// The indemnities a termination owes beside the notice: the additional
// indemnity of a dismissal in the 30 days before the union base month (446)
// and the early end of a fixed-term contract (456 by the employer, art. 479
// CLT; 695 by the worker, art. 480).
#include "text/dates.h"

namespace tv {

constexpr int kAdditionalIndemnityItem = 446;
constexpr int kFixedTermByEmployerItem = 456;
constexpr int kFixedTermByWorkerItem = 695;

// For cause 1, or cause 21 with the option "2", and a base month 1 to 12:
// true when `projectionEnd` (the end of the notice projection, or the
// leaving date) lies 1 to 30 days before the next first day of that month.
bool AdditionalIndemnityDue(int cause, char option, int baseMonth, const Date& projectionEnd);

struct FixedTermIndemnity {
  int item = 0;  // 0: none
  int days = 0;  // from the leaving date to the contract's end
};

// For causes 21 and 22 with the option "3" and a contract end after the
// leaving date.
FixedTermIndemnity FixedTermEndedEarly(int cause, char option, const Date& leaving,
                                       const Date& contractEnd);

}  // namespace tv
