/*
 * Holds stored receipts in memory by competence, then by worker code and type, so repeated
 * look-ups need no file reads. A month counts as loaded once its map exists, even when the map is
 * empty. MarkLoaded creates that map, and Forget removes it so that the month is read again.
 */
#include "payroll/receipt/receipt_history.h"

namespace tv {
namespace {

// Example: month 13 gives year × 100 + 13, which stays apart from month 1 of the next year, year ×
// 100 + 101.
int MonthKey(const Date& competence) { return competence.year * 100 + competence.month; }

}  // namespace

void ReceiptHistory::Put(const Date& competence, StoredReceipt receipt) {
  Key key(receipt.workerKey, receipt.type);
  // Assigning through operator[] creates the month's map when needed, so Put alone also makes the
  // month count as loaded.
  byMonth_[MonthKey(competence)][std::move(key)] = std::move(receipt);
}

const StoredReceipt* ReceiptHistory::Find(const Date& competence, const std::string& workerKey,
                                          int type) const {
  const auto month = byMonth_.find(MonthKey(competence));
  if (month == byMonth_.end()) return nullptr;
  const auto it = month->second.find(Key(workerKey, type));
  // The pointer refers to the stored entry. Forget of that month invalidates it, and a later Put
  // of the same key changes what it points to.
  return it == month->second.end() ? nullptr : &it->second;
}

bool ReceiptHistory::Loaded(const Date& competence) const {
  return byMonth_.count(MonthKey(competence)) != 0;
}

// operator[] inserts an empty map for the month when there is none, without touching receipts
// already filed.
void ReceiptHistory::MarkLoaded(const Date& competence) { byMonth_[MonthKey(competence)]; }

void ReceiptHistory::Forget(const Date& competence) { byMonth_.erase(MonthKey(competence)); }

}  // namespace tv
