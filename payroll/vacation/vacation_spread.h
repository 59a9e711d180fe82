#pragma once
// Carrying a vacation into the final salary receipts of the months it
// covers.
//
// Each month takes the share of the vacation days that fall in it: every
// entry of the vacation document is split by that share (RoundCents), a
// one-third entry that ends 0,01 away from a third of its split vacation
// item being set to that third; the INSS 509 and the loan provision 679 are
// computed for the month's days alone; the IRRF entries stay in the
// vacation document. On the receipt the vacation lines of the month replace
// the former ones, and 684 "Férias pagas" deducts what the vacation
// document already paid of them (earnings less deductions), so that the
// receipt's net stays the month's salary while its bases hold the vacation.
#include <string>
#include <vector>

#include "payroll/receipt/receipt_model.h"
#include "platform/ui/window.h"

namespace tv {

constexpr int kVacationPaidItem = 684;

enum SpreadMode : int {
  kSpreadSave = 0,    // the vacation's lines go into the receipts
  kSpreadDelete = 2,  // the vacation's lines are taken out of them
};

struct VacationMonthLines {
  Date month;  // day 1
  int days = 0;
  std::vector<ReceiptEntry> lines;
};

// The lines of each month of the vacation document `vacation` (its context
// holds the concession start and the vacation days).
std::vector<VacationMonthLines> SplitVacation(const ReceiptModel& vacation);

// The month's lines as the hidden list of the vacation dialog holds them:
// "%04d%02d%d%-3d%-5s%15.2lf%d" (year, month, kind as stored, "1" earning
// to "4", code, reference, amount, base selector).
std::vector<std::string> MonthLineTexts(const VacationMonthLines& month);

// Removes the vacation lines of a receipt (every vacation item, 509, 679 and
// the IRRF entries) and, unless `lines` is empty, enters the month's lines
// and 684; then recalculates it.
void PutVacationLines(ReceiptModel& receipt, const std::vector<ReceiptEntry>& lines);

// What SpreadVacation needs to reach the receipts.
struct SpreadTarget {
  long employerRecord = -1;
  long workerRecord = -1;
  std::string workerKey;
  const PayItemCatalog* items = nullptr;
};

// For each month from the concession start to its end: the worker's final
// receipt of the month (or one started with the worker's fixed entries)
// gets the month's lines (mode kSpreadSave) or loses them (kSpreadDelete),
// is recalculated and written. Returns the receipts written; one that cannot
// be read or written is reported and not counted, the others go on.
int SpreadVacation(ui::Window* owner, const ReceiptModel& vacation, const SpreadTarget& target,
                   const Date& start, const Date& end, int mode);

}  // namespace tv
