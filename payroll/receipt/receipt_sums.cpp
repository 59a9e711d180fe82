/*
 * Computes signed sums over a receipt's entries. Each public sum passes SignedSum a predicate for
 * the entries it counts. SignedSum counts only earnings and deductions, signs each amount by its
 * kind and rounds once, at the end. The groups are chosen by code ranges, item classes and entry
 * flags.
 */
#include "payroll/receipt/receipt_sums.h"

#include <functional>

#include "payroll/pay_item_codes.h"
#include "payroll/rounding.h"

namespace tv {
namespace {

constexpr int kOvertimeNature = 1003;

bool Between(int code, int first, int last) { return code >= first && code <= last; }

// Class 3 of the salary group decides which codes count as main remuneration.
bool MainRemuneration(int code) { return ItemClass(ItemGroup::kSalary, code) == 3; }

bool InssWorkerBase(const ReceiptEntry& e) {
  // A blank or '0' flag does not count as an INSS base.
  return e.flags.inssWorker == '1' || e.flags.inssWorker == '2' || e.flags.inssWorker == '3';
}

double SignedSum(const std::vector<ReceiptEntry>& entries,
                 const std::function<bool(const ReceiptEntry&)>& counts) {
  double sum = 0;
  for (const ReceiptEntry& e : entries) {
    if (e.kind != kEarning && e.kind != kDeduction) continue;
    // The total is rounded once, not per entry. Example: an earning of 100.00 and a deduction of
    // 30.50 give 69.50.
    if (counts(e)) sum += EntrySign(e.kind) * e.amount;
  }
  return Round2(sum);
}

bool MonthlyNetEntry(const ReceiptEntry& e) {
  const int c = e.code;
  if (c < 144 || MainRemuneration(c)) return true;
  // 179 is left out of the monthly group and counted in the PLR group.
  if (Between(c, 150, 192)) return c != 179;
  if (c == 234 || c == 242 || c == 500 || c == kIrrfItem) return true;
  if (c == 600 || c == 601 || c == 604) return true;
  // The operator items count only as earnings flagged '1' for FGTS.
  return IsOperatorItem(c) && e.kind == kEarning && e.flags.fgts == '1';
}

bool VacationNetEntry(int code) {
  const int cls = ItemClass(ItemGroup::kVacation, code);
  return cls == 1 || cls == 2 || cls == 4 || code == 502 || code == 509 || code == 542 ||
         code == 543;
}

bool InGroupNet(const ReceiptEntry& e, AlimonyGroup group, bool withoutOvertime) {
  const int c = e.code;
  switch (group) {
    case kMonthlyAlimony:
      // Only the monthly group leaves out overtime entries, and only when they are of nature 1003.
      return MonthlyNetEntry(e) && !(withoutOvertime && e.nature == kOvertimeNature);
    case kThirteenthAlimony:
      return c == 340 || c == 343 || c == 411 || c == 501 || c == 541;
    case kVacationAlimony:
      return VacationNetEntry(c);
    case kPlrAlimony:
      return c == 179 || c == 544;
    default:
      // A group not listed sums nothing.
      return false;
  }
}

}  // namespace

double RemunerationSum(const std::vector<ReceiptEntry>& entries, int exceptCode) {
  return SignedSum(entries, [exceptCode](const ReceiptEntry& e) {
    // Any INSS flag other than '0' counts, a blank flag included. Main remuneration counts even
    // when flagged '0'.
    return e.code != exceptCode && (e.flags.inssWorker != '0' || MainRemuneration(e.code));
  });
}

double AlimonyNet(const std::vector<ReceiptEntry>& entries, AlimonyGroup group,
                  bool withoutOvertime) {
  return SignedSum(entries,
                   [&](const ReceiptEntry& e) { return InGroupNet(e, group, withoutOvertime); });
}

double LoanMarginBase(const std::vector<ReceiptEntry>& entries, bool vacation) {
  return SignedSum(entries, [vacation](const ReceiptEntry& e) {
    const int c = e.code;
    if (InssWorkerBase(e) || Between(c, 500, 509) || Between(c, 540, 544) || Between(c, 560, 564))
      return true;
    const int cls = ItemClass(ItemGroup::kVacation, c);
    // Vacation classes 1 and 5 count only when vacation is set.
    return vacation && (cls == 1 || cls == 5);
  });
}

}  // namespace tv
