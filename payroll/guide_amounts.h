#pragma once
// What the payment guides of a competence take from the stored receipts of
// the selected employer's workers: the INSS the workers had withheld (GPS),
// the remuneration the PIS on the payroll is due on (DARF 8301) and the IRRF
// withheld (DARF 0561). December adds the receipts of month 13. The guide
// windows show these amounts and the operator may correct them.
#include <string>

#include "text/dates.h"

namespace tv {

struct GuideAmounts {
  double workersInss = 0;   // entries 500 to 509
  double remuneration = 0;  // every earning
  double irrf = 0;          // entries 540 to 544
};

GuideAmounts ReadGuideAmounts(const std::string& employerKey, const Date& competence);

// The PIS on the payroll: 1% of the remuneration, in cents.
double PayrollPis(double remuneration);

}  // namespace tv
