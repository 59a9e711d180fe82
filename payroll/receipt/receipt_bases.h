#pragma once
// The bases of an entry list: 19 sums, each entry adding its signed amount
// (+ earnings and informative entries, - deductions and informative
// deductors) to the sums its incidences select.
#include <vector>

#include "payroll/receipt_entry.h"

namespace tv {

struct ReceiptBases {
  double fgts[3] = {};            // FGTS "1" monthly, "2" thirteenth, "R" termination
  double inssEmployer[3] = {};    // employer INSS "1", "2", "3"
  double inssWorker[3] = {};      // worker INSS "1" monthly, "2" thirteenth, "3" vacation
  double vacation356357 = 0;      // 356 and 357 outside the worker INSS bases
  double irrf[4] = {};            // IRRF "1" monthly, "2" thirteenth, "3" vacation, "4" PLR
  double irrfDeductions[4] = {};  // the INSS 500-509 and alimony 560-564 entries, by IRRF flag
  double dsr = 0;                 // the DSR reflex base

  double FgtsTotal() const { return fgts[0] + fgts[1] + fgts[2]; }
  double InssWorkerTotal() const { return inssWorker[0] + inssWorker[1] + inssWorker[2]; }
  double IrrfTotal() const { return irrf[0] + irrf[1] + irrf[2] + irrf[3]; }
};

// The sums of the entries. A negative sum ends as 0, except the IRRF
// deductions, which end as the absolute value of a negative sum and 0
// otherwise (the deduction entries subtract).
ReceiptBases ComputeBases(const std::vector<ReceiptEntry>& entries);

}  // namespace tv
