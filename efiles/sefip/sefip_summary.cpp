/*
 * Turns a company's workers and the final receipts stored for the competence into GfipLine values.
 * AddReceipt sums selected items and the receipt's FGTS and INSS bases, Movements derives the
 * records 32 from the worker's leaves and leaving, and SomaGfip filters the workers, assembles
 * their lines and sorts them. SumGfip totals the lines for the dialog. In the month tests,
 * competence month 13 counts as December.
 */
#include "efiles/sefip/sefip_summary.h"

#include <algorithm>

#include "efiles/sefip/sefip_codes.h"
#include "payroll/pay_item_list.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt_type_rules.h"

namespace tv {

namespace {

constexpr int kFamilyAllowanceItem = 251;
constexpr int kMaternityPayItem = 234;
constexpr int kMaternityThirteenthItem = 343;
constexpr int kFirstInssItem = 500, kLastInssItem = 509;
constexpr int kOtherLinkBaseItem = 962, kOtherLinkThirteenthItem = 963;

// Gives year * 100 + month, with month 13 taken as 12. For example, 13/2023 becomes 202312, so
// December dates fall in the thirteenth competence.
int Month(const Date& d) { return d.year * 100 + (d.month > 12 ? 12 : d.month); }

Date FirstDay(const Date& competence) {
  return {1, competence.month > 12 ? 12 : competence.month, competence.year};
}
Date LastDay(const Date& competence) {
  Date first = FirstDay(competence);
  return {DaysInMonth(first.year, first.month), first.month, first.year};
}
// A year of 0 marks an empty date, which is never in the month.
bool InMonth(const Date& d, const Date& competence) {
  return d.year > 0 && Month(d) == Month(competence);
}

// The records 32 of the worker in a competence: the leaves that begin
// (dated the day before) or end (dated their last day) in it, then the
// leaving. Month 13 has none.
std::vector<SefipMovement> Movements(const WorkerData& w, int category, const Date& competence,
                                     bool& ownBase) {
  std::vector<SefipMovement> out;
  if (competence.month > 12) return out;
  for (const WorkerLeave& leave : w.leaves) {
    // An open leave is measured up to the competence's last day. A leave starting on 10/03 with no
    // end, in competence 03, lasts 31 - 10 + 1 = 22 days.
    Date end = leave.end.year > 0 ? leave.end : LastDay(competence);
    SefipLeaveMovement codes =
        SefipLeaveCodes(leave.reason, DayNumber(end) - DayNumber(leave.start) + 1);
    if (codes.code.empty()) continue;
    bool begins = InMonth(leave.start, competence);
    bool ends = leave.end.year > 0 && InMonth(leave.end, competence);
    // The start movement is dated the day before the leave begins.
    if (begins) out.push_back({codes.code, PreviousDay(leave.start)});
    if (ends && !codes.returnCode.empty()) out.push_back({codes.returnCode, leave.end});
    // True when the leave overlaps the month at all; an open leave counts as running on.
    bool covers = CompareDates(leave.start, LastDay(competence)) <= 0 &&
                  (leave.end.year == 0 || CompareDates(leave.end, FirstDay(competence)) >= 0);
    if (covers && SefipCodeNeedsBase(codes.code, competence)) ownBase = true;
  }
  if (InMonth(w.leaving, competence))
    out.push_back({SefipLeavingCode(w.leavingCause, category), w.leaving});
  // A stable sort, so movements on the same date keep their push order: a start before a return
  // before a leaving.
  std::stable_sort(out.begin(), out.end(), [](const SefipMovement& a, const SefipMovement& b) {
    return CompareDates(a.date, b.date) < 0;
  });
  return out;
}

void AddReceipt(const StoredReceipt& receipt, const PayItemCatalog& items, const Date& competence,
                GfipLine& line) {
  // Copied because FillEntryFromItem rewrites the entries from the catalog. Entries whose code is
  // not in the catalog keep their stored fields.
  std::vector<ReceiptEntry> entries = receipt.entries;
  for (ReceiptEntry& e : entries) {
    auto item = items.find(e.code);
    if (item != items.end()) FillEntryFromItem(item->second, e.code, competence, e, 0);
    double amount = e.amount;
    if (e.code == kFamilyAllowanceItem) line.familyAllowance += amount;
    if (e.code == kMaternityPayItem) line.maternityPay += amount;
    if (e.code == kMaternityThirteenthItem) line.maternityThirteenth += amount;
    if (e.code >= kFirstInssItem && e.code <= kLastInssItem) line.deducted += amount;
    if (e.code == kOtherLinkBaseItem || e.code == kOtherLinkThirteenthItem)
      line.multipleLinks = true;
  }
  // The bases come from the rewritten entries. Index 0 feeds the bases without the thirteenth and
  // index 1 those of the thirteenth.
  ReceiptBases bases = ComputeBases(entries);
  line.remuneration += bases.fgts[0];
  line.thirteenth += bases.fgts[1];
  line.inssBase += bases.inssEmployer[0];
  line.thirteenthBase += bases.inssEmployer[1];
}

}  // namespace

// The loop skips workers with SEFIP category 0, workers admitted after the competence's last day
// and workers who left before its month. It also skips workers who have neither a final receipt
// nor a movement.
std::vector<GfipLine> SomaGfip(const std::vector<WorkerData>& workers,
                               const ReceiptHistory& receipts, const PayItemCatalog& items,
                               const Date& competence) {
  std::vector<GfipLine> lines;
  for (const WorkerData& w : workers) {
    GfipLine line;
    line.worker = &w;
    line.category = SefipCategory(w.category);
    if (line.category == 0) continue;
    if (w.admission.year > 0 && CompareDates(w.admission, LastDay(competence)) > 0) continue;
    if (w.leaving.year > 0 && Month(w.leaving) < Month(competence)) continue;
    const StoredReceipt* receipt = receipts.Find(competence, w.key, kFinalReceipt);
    if (receipt) AddReceipt(*receipt, items, competence, line);
    line.movements = Movements(w, line.category, competence, line.ownBase);
    if (!receipt && line.movements.empty()) continue;
    lines.push_back(std::move(line));
  }
  // PIS values are compared as strings, then admission dates, then categories.
  std::stable_sort(lines.begin(), lines.end(), [](const GfipLine& a, const GfipLine& b) {
    if (a.worker->pis != b.worker->pis) return a.worker->pis < b.worker->pis;
    int byDate = CompareDates(a.worker->admission, b.worker->admission);
    if (byDate != 0) return byDate < 0;
    return a.category < b.category;
  });
  return lines;
}

// Each line counts as one worker. The employer INSS bases are not totalled.
GfipTotals SumGfip(const std::vector<GfipLine>& lines) {
  GfipTotals t;
  for (const GfipLine& l : lines) {
    ++t.workers;
    t.remuneration += l.remuneration;
    t.familyAllowance += l.familyAllowance;
    t.maternityPay += l.maternityPay;
    t.thirteenth += l.thirteenth;
    t.deducted += l.deducted;
    t.maternityThirteenth += l.maternityThirteenth;
  }
  return t;
}

}  // namespace tv
