#pragma once
// The stored receipts of a stretch of competences, loaded once and looked up
// by month, worker and type: what the averages, the thirteenth salary, the
// previous amounts and the carried negative net read instead of going back
// to the receipt files for every worker.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "payroll/receipt_entry.h"
#include "text/dates.h"

namespace tv {

// One receipt as it is stored: the key (worker code and type), the payment
// date, the base salary of the document and its entries.
struct StoredReceipt {
  std::string workerKey;
  int type = 0;  // kFinalReceipt, kSalaryAdvanceReceipt, kThirteenthAdvanceReceipt
  Date paymentDate;
  double baseSalary = 0;
  std::vector<ReceiptEntry> entries;  // code, kind, reference, amount
};

class ReceiptHistory {
 public:
  // Files a receipt under its competence (month 13 included), replacing one
  // of the same worker and type.
  void Put(const Date& competence, StoredReceipt receipt);
  // The receipt of the worker and type in the competence; null when none is
  // loaded.
  const StoredReceipt* Find(const Date& competence, const std::string& workerKey,
                            int type) const;
  // True when the competence's receipts were loaded (even when it had none).
  bool Loaded(const Date& competence) const;
  void MarkLoaded(const Date& competence);
  // Drops the competence's receipts, so that they are loaded again as the
  // file holds them now.
  void Forget(const Date& competence);

 private:
  using Key = std::pair<std::string, int>;
  std::map<int, std::map<Key, StoredReceipt>> byMonth_;  // year * 100 + month
};

}  // namespace tv
