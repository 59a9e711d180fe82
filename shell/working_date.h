#pragma once
#include "text/dates.h"

namespace tv {

// The date dialogs start from: today, or before the 16th the last day of the
// previous month (December of the previous year in January).
Date WorkingDate(const Date& today);

}  // namespace tv
