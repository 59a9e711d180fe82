#pragma once
#include "text/dates.h"

namespace tv {

// The national minimum wage of the competence (64,79 before 09/1994).
double MinimumWage(const Date& competence);

}  // namespace tv
