#include "payroll/tax_amount.h"

#include "text/numbers.h"

namespace tv {

std::string TaxAmount::RateText() const { return FormatNumber(rate, 2); }

}  // namespace tv
