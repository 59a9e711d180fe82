#pragma once
// Dates in GoogleTest failure messages.
#include <ostream>

#include "text/dates.h"

namespace tv {

inline void PrintTo(const Date& d, std::ostream* os) {
  *os << d.day << '/' << d.month << '/' << d.year;
}

}  // namespace tv
