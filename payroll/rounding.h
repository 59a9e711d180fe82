#pragma once
// Cent rounding of the legal tables. Both decide on the six-decimal text of the
// value ("%.6lf"), so 0.1 * 3 and 0.3 give the same cents.
//   RoundCents: half away from zero on the third decimal (item values, IRRF,
//               totals).
//   TruncCents: cut after the second decimal, toward zero (INSS slices, FGTS,
//               family allowance).
#include "text/numbers.h"

namespace tv {

inline double RoundCents(double x) { return Round2(x); }
inline double TruncCents(double x) { return Trunc2(x); }

// The amount, or +0 when it is negative or zero (std::max(-0.0, 0.0) would
// keep the -0.0 that a writer prints as "-0.00").
inline double NotBelowZero(double x) { return x > 0 ? x : 0.0; }

}  // namespace tv
