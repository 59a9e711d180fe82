#pragma once
#include "text/dates.h"

namespace tv::test {

// A competence as the calculations hold it: a date of which month and year count.
inline Date Competence(int year, int month) { return Date{1, month, year}; }

}  // namespace tv::test
