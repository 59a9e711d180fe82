#pragma once
// The amounts table of a worker for the DIRF file: thirteen rows (January
// to December and the thirteenth salary) by the value kinds, from the final
// receipts of months 1 to 13 of the year (vacation and termination amounts
// are entries of those receipts). The mapping is in docs/RAIS_DIRF.md.
#include <map>
#include <string>

#include "payroll/receipt/receipt_history.h"
#include "payroll/receipt/receipt_model.h"

namespace tv {

enum DirfKind : int {
  kDirfTaxable = 0,      // RTRT
  kDirfSocialSecurity,   // RTPO
  kDirfDependants,       // RTDP
  kDirfAlimony,          // RTPA
  kDirfOtherDeductions,  // RTDS
  kDirfWithheld,         // RTIRF
  kDirfValueKinds = 9,   // 6 RIDAC, 7 RIIRP, 8 RIAP: not filled by the payroll
  kDirfKinds = 12,       // 9, 10, 11: kept for the layout, not filled
};
constexpr int kDirfRows = 13;  // row 12: the thirteenth salary

struct DirfAmounts {
  double value[kDirfRows][kDirfKinds] = {};
  // Health-plan deductions of the year (item 633) by operator code, the
  // entry's reference.
  std::map<long, double> healthPlans;
  // True when some row of the kind holds an amount above zero.
  bool Any(int kind) const;
};

// The table of the worker for the year; `receipts` holds months 1 to 13.
DirfAmounts DirfAmountsOf(const std::string& workerKey, const ReceiptHistory& receipts,
                          const PayItemCatalog& items, int year);

}  // namespace tv
