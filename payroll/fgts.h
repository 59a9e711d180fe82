#pragma once
// The monthly FGTS deposit.
#include "payroll/tax_amount.h"
#include "text/dates.h"

namespace tv {

// The deposit on `base` for a worker of `category` in the competence, cut to
// cents, with its rate: 8 %, or 2 % for apprentices (103), for 107 and 108
// and for 105 up to 01/2003; 0,5 point more from 2002 to 2006 except for
// domestic workers (104). 0 for categories without FGTS or a base not positive.
TaxAmount FgtsDeposit(const Date& competence, int category, double base);

}  // namespace tv
