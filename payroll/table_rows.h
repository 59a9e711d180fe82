#pragma once
// A built-in legal table: rows in force from a competence (yyyymm) until the
// next row's, oldest first.
#include <cstddef>

#include "text/dates.h"

namespace tv {

// yyyymm of a competence (or of a payment date): orders months, the
// thirteenth salary (month 13) after December of the same year.
constexpr int MonthKey(int year, int month) { return year * 100 + month; }
inline int MonthKey(const Date& d) { return MonthKey(d.year, d.month); }

template <class Row>
struct RowList {
  const Row* rows = nullptr;
  size_t count = 0;

  const Row* begin() const { return rows; }
  const Row* end() const { return rows + count; }

  // The row in force in the competence key (yyyymm), or null before the first.
  const Row* Find(int key) const {
    const Row* found = nullptr;
    for (const Row& row : *this) {
      if (row.from > key) break;
      found = &row;
    }
    return found;
  }
};

}  // namespace tv
