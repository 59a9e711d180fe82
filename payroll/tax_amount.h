#pragma once
// An amount computed from a legal table, with the rate in percent that
// produced it.
#include <string>

namespace tv {

struct TaxAmount {
  double amount = 0;
  double rate = 0;

  // The rate as entries and dialogs show it: two decimals, comma ("7,50").
  std::string RateText() const;
};

}  // namespace tv
