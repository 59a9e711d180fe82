/*
 * Builds a worker's DIRF table for a year. For each month 1 to 13 it reads the final receipt and
 * completes each entry from the pay-item catalogue. Place then routes the entry's absolute amount
 * to a row and kind, and health-plan entries are summed by operator. The taxable column comes from
 * the receipt's computed IRRF bases.
 */
#include "efiles/dirf/dirf_amounts.h"

#include <cmath>

#include "payroll/pay_item_codes.h"
#include "payroll/pay_item_list.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt_type_rules.h"
#include "text/numbers.h"

namespace tv {

namespace {

constexpr int kThirteenthRow = 12;
constexpr int kFirstInss = 500, kLastInss = 509, kThirteenthInss = 501;
constexpr int kThirteenthIrrf = 541, kVacationIrrf = 542;
constexpr int kMonthlyAlimonyItem = 560, kThirteenthAlimonyItem = 561, kVacationAlimonyItem = 562;

// The row and kind an entry's amount goes to; kind -1 for none.
void Place(int code, int monthRow, int& row, int& kind) {
  row = monthRow;
  kind = -1;
  if (code >= kFirstInss && code <= kLastInss) kind = kDirfSocialSecurity;
  if (code == kIrrfItem || code == kThirteenthIrrf || code == kVacationIrrf) kind = kDirfWithheld;
  if (code == kMonthlyAlimonyItem || code == kThirteenthAlimonyItem || code == kVacationAlimonyItem)
    kind = kDirfAlimony;
  if (code == kThirteenthInss || code == kThirteenthIrrf || code == kThirteenthAlimonyItem)
    row = kThirteenthRow;
}

void AddReceipt(const StoredReceipt& receipt, const PayItemCatalog& items, const Date& competence,
                int monthRow, DirfAmounts& out) {
  // A copy is taken, so completing the entries from the catalogue leaves the stored receipt
  // unchanged.
  std::vector<ReceiptEntry> entries = receipt.entries;
  for (ReceiptEntry& e : entries) {
    auto item = items.find(e.code);
    if (item != items.end()) FillEntryFromItem(item->second, e.code, competence, e, 0);
    // The leading integer of the reference is the operator code. An entry whose reference gives 0
    // or less is not counted as a health plan.
    if (e.code == kHealthPlanItem && LeadingInteger(e.reference) > 0)
      out.healthPlans[static_cast<long>(LeadingInteger(e.reference))] += std::fabs(e.amount);
    int row = 0, kind = 0;
    Place(e.code, monthRow, row, kind);
    // Absolute values are added, so an entry stored as negative still adds to the total.
    if (kind >= 0) out.value[row][kind] += std::fabs(e.amount);
  }
  ReceiptBases bases = ComputeBases(entries);
  // IRRF bases 0 and 2 go to the receipt's own row and base 1 goes to the thirteenth row. Month
  // 13's receipt therefore puts all three into row 12.
  out.value[monthRow][kDirfTaxable] += bases.irrf[0] + bases.irrf[2];
  out.value[kThirteenthRow][kDirfTaxable] += bases.irrf[1];
}

}  // namespace

// The answer is true as soon as any row holds more than zero in that kind. Negative or zero sums
// count as none.
bool DirfAmounts::Any(int kind) const {
  for (const auto& row : value)
    if (row[kind] > 0) return true;
  return false;
}

DirfAmounts DirfAmountsOf(const std::string& workerKey, const ReceiptHistory& receipts,
                          const PayItemCatalog& items, int year) {
  DirfAmounts out;
  for (int m = 1; m <= 13; ++m) {
    Date competence{1, m, year};
    const StoredReceipt* r = receipts.Find(competence, workerKey, kFinalReceipt);
    // Month 13 maps to row 12 and month m to row m - 1. A month without a final receipt adds
    // nothing.
    if (r) AddReceipt(*r, items, competence, m == 13 ? kThirteenthRow : m - 1, out);
  }
  return out;
}

}  // namespace tv
