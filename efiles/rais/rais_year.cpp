/*
 * Derives the employment relationships of a base year from worker records and stored receipts.
 * RelationshipsOfYear keeps the workers employed during the year and takes the FGTS bases of each
 * month's final and thirteenth-advance receipts, plus the final receipt of month 13. It maps the
 * termination cause and the leave reasons through fixed code tables and clips the leaves to the
 * year. The ReceiptHistory passed in must hold the competences returned by RaisCompetences.
 */
#include "efiles/rais/rais_year.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "payroll/pay_item_list.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt_type_rules.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr int kMaxLeaves = 3;

// The FGTS bases of a stored receipt, its entries completed from the items.
ReceiptBases BasesOf(const StoredReceipt& receipt, const PayItemCatalog& items,
                     const Date& competence) {
  std::vector<ReceiptEntry> entries = receipt.entries;
  for (ReceiptEntry& e : entries) {
    auto item = items.find(e.code);
    if (item != items.end()) FillEntryFromItem(item->second, e.code, competence, e, 0);
  }
  return ComputeBases(entries);
}

// A leave with no end year runs to the year's last day, or to the leaving date when the worker
// left that year. Leaves wholly outside the year are dropped and the others are clipped: a leave
// from 20 December of the prior year to 10 January counts 1 to 10 January, 10 days. Days are
// summed before the leaves are sorted and cut to three.
std::vector<RaisLeave> LeavesOfYear(const WorkerData& w, int year, int& days) {
  // A leave ends with the relationship at the latest.
  Date first{1, 1, year}, last{31, 12, year};
  if (w.leaving.year == year) last = w.leaving;
  std::vector<RaisLeave> out;
  days = 0;
  for (const WorkerLeave& l : w.leaves) {
    std::string reason = RaisLeaveReason(l.reason);
    if (reason.empty() || l.start.year <= 0) continue;
    Date end = l.end.year > 0 ? l.end : last;
    if (CompareDates(l.start, last) > 0 || CompareDates(end, first) < 0) continue;
    RaisLeave leave{reason, CompareDates(l.start, first) < 0 ? first : l.start,
                    CompareDates(end, last) > 0 ? last : end};
    days += static_cast<int>(DayNumber(leave.end) - DayNumber(leave.start)) + 1;
    out.push_back(leave);
  }
  std::sort(out.begin(), out.end(), [](const RaisLeave& a, const RaisLeave& b) {
    return CompareDates(a.start, b.start) < 0;
  });
  if (out.size() > kMaxLeaves) out.resize(kMaxLeaves);
  return out;
}

}  // namespace

// Month 13 stands for the thirteenth-salary competence.
std::vector<Date> RaisCompetences(int year) {
  std::vector<Date> out;
  for (int m = 1; m <= 13; ++m) out.push_back({1, m, year});
  return out;
}

// Admitted in 2020 and leaving in 2024 gives true for 2024 and false for 2025; a leaving year of
// zero or less means the worker is still employed.
bool EmployedInYear(const WorkerData& w, int year) {
  if (w.admission.year <= 0 || w.admission.year > year) return false;
  return w.leaving.year <= 0 || w.leaving.year >= year;
}

// A reason missing from the table or not numeric (atoi gives 0) falls back to "11".
std::string RaisLeavingCause(const std::string& reason) {
  static const std::map<int, const char*> causes = {{1, "10"}, {2, "11"},  {3, "11"},
                                                    {4, "21"}, {5, "11"},  {6, "12"},
                                                    {7, "21"}, {10, "60"}, {33, "90"}};
  int code = std::atoi(reason.c_str());
  auto c = causes.find(code);
  return c == causes.end() ? "11" : c->second;
}

// Reasons that are not in the table give "", and LeavesOfYear then drops that leave.
std::string RaisLeaveReason(const std::string& reason) {
  static const std::map<int, const char*> reasons = {
      {1, "10"}, {3, "40"}, {17, "50"}, {18, "50"}, {19, "50"}, {20, "50"}, {21, "70"}, {24, "60"}};
  auto r = reasons.find(std::atoi(reason.c_str()));
  return r == reasons.end() ? "" : r->second;
}

std::vector<RaisRelationship> RelationshipsOfYear(const std::vector<WorkerData>& workers,
                                                  const ReceiptHistory& receipts,
                                                  const PayItemCatalog& items, int year) {
  std::vector<RaisRelationship> out;
  for (const WorkerData& w : workers) {
    if (!EmployedInYear(w, year)) continue;
    RaisRelationship r;
    r.worker = &w;
    for (int m = 1; m <= 12; ++m) {
      Date competence{1, m, year};
      if (const StoredReceipt* s = receipts.Find(competence, w.key, kFinalReceipt)) {
        ReceiptBases b = BasesOf(*s, items, competence);
        // The monthly base is replaced, not summed. A final receipt's thirteenth base, such as one
        // at termination, adds to thirteenthFinal and moves finalMonth to that month.
        r.months[m - 1] = b.fgts[0];
        if (b.fgts[1] > 0) r.thirteenthFinal += b.fgts[1], r.finalMonth = m;
      }
      if (const StoredReceipt* s = receipts.Find(competence, w.key, kThirteenthAdvanceReceipt)) {
        r.thirteenthAdvance += BasesOf(*s, items, competence).fgts[1];
        r.advanceMonth = m;
      }
    }
    Date month13{1, 13, year};
    // The month-13 receipt adds to the thirteenth amount and is declared as month 12.
    if (const StoredReceipt* s = receipts.Find(month13, w.key, kFinalReceipt)) {
      r.thirteenthFinal += BasesOf(*s, items, month13).fgts[1];
      r.finalMonth = 12;
    }
    if (w.leaving.year == year) r.leavingCause = RaisLeavingCause(w.leavingCause);
    r.leaves = LeavesOfYear(w, year, r.leaveDays);
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace tv
