/*
 * Splits a vacation document into month lines and carries them into the worker's final receipts.
 * SplitVacation prorates each entry by the month's days over the total, corrects one-thirds left a
 * cent off, and recomputes INSS and loan provision for the month alone on a copy of the document.
 * PutVacationLines replaces a receipt's vacation lines with these and adds 684 for what was
 * already paid. SpreadVacation opens each month's receipt, puts in the lines (or none, when
 * deleting), and writes it, retrying while another workstation keeps changing it.
 */
#include "payroll/vacation/vacation_spread.h"

#include <cmath>
#include <cstdio>

#include "payroll/entry_list.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/payroll_loans.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt/save_receipt.h"
#include "payroll/receipt/vacation_inss.h"
#include "payroll/receipt/vacation_months.h"
#include "payroll/receipt_opening.h"
#include "payroll/rounding.h"
#include "payroll/stored_entries.h"
#include "platform/ui/message_box.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"

namespace tv {
namespace {

constexpr int kVacationInssItem = 509;
// The most read-put-write rounds tried for one month before giving up on a receipt changed
// elsewhere.
constexpr int kSpreadAttempts = 3;

// The vacation items of a receipt (classes 1 to 4) with the month's
// computed vacation lines.
constexpr int kVacationLineCodes[] = {
    356, 357, 360, 361, 364, 365, 370, 371, 684, 685, kVacationInssItem, kLoanProvisionItem};

// The one-third entries and the vacation items they are a third of.
struct OneThird {
  int third, item;
};
constexpr OneThird kOneThirds[] = {{357, 356}, {361, 360}, {365, 364}, {371, 370}};

// The IRRF entries are codes 540 to 544.
bool IrrfEntry(int code) { return code >= 540 && code <= 544; }

// Entries the month computes for itself instead of taking a share.
bool ComputedPerMonth(int code) {
  // These are left out of the prorating; 509 and 679 are recomputed for each month, while the IRRF
  // entries are not added to any month.
  return code == kVacationInssItem || code == kLoanProvisionItem || IrrfEntry(code);
}

ReceiptEntry* FindLine(std::vector<ReceiptEntry>& lines, int code) {
  for (ReceiptEntry& e : lines)
    if (e.code == code) return &e;
  return nullptr;
}

void KeepThirds(std::vector<ReceiptEntry>& lines) {
  for (const OneThird& t : kOneThirds) {
    ReceiptEntry* third = FindLine(lines, t.third);
    const ReceiptEntry* item = FindLine(lines, t.item);
    if (!third || !item) continue;
    // Only a gap above 0.001 and below 0.0101, a cent from rounding, is corrected. For example, a
    // third of 33.34 against an exact 33.33 becomes 33.33, while 33.36 is left as it is.
    const double exact = RoundCents(item->amount / 3);
    if (std::fabs(third->amount - exact) > 0.001 && std::fabs(third->amount - exact) < 0.0101)
      third->amount = exact;
  }
}

void AddComputed(std::vector<ReceiptEntry>& lines, const ReceiptModel& month, int code) {
  // Only positive amounts are taken from the month's computation.
  for (const ReceiptEntry& e : month.entries)
    if (e.code == code && e.amount > 0) lines.push_back(e);
}

// A month the vacation took whole pays no salary, so its receipt lost the
// salary item; it comes back from the worker's fixed items, for the days the
// recalculation finds, when the vacation moves out of the month.
void KeepSalaryItem(ReceiptModel& r, const std::vector<ReceiptEntry>& fixed) {
  // A receipt that still has its salary item is left unchanged.
  if (HasEntry(r, kSalaryItem)) return;
  for (const ReceiptEntry& e : fixed)
    if (e.code == kSalaryItem) AddFixedEntries(r, {e});
}

}  // namespace

std::vector<VacationMonthLines> SplitVacation(const ReceiptModel& vacation) {
  std::vector<VacationMonthLines> result;
  const CalculationContext& c = vacation.context;
  const int total = c.vacationDays;
  for (const MonthDays& md : VacationMonths(c.vacationStart, total)) {
    VacationMonthLines month;
    month.month = md.month;
    month.days = md.days;
    // For example, a 30-day vacation with 10 days in July gives a share of 1/3: a 356 of 3000.00
    // becomes 1000.00, with reference "10".
    const double share = static_cast<double>(md.days) / total;
    for (const ReceiptEntry& e : vacation.entries) {
      if (ComputedPerMonth(e.code)) continue;
      ReceiptEntry line = e;
      line.amount = RoundCents(e.amount * share);
      if (e.code == 356) line.reference = std::to_string(md.days);
      // Lines that round to zero are dropped.
      if (line.amount > 0) month.lines.push_back(line);
    }
    KeepThirds(month.lines);

    // INSS and loan provision of the month's days alone.
    ReceiptModel m = vacation;
    m.entries = month.lines;
    m.context.vacationStart =
        result.empty() ? c.vacationStart : Date{1, md.month.month, md.month.year};
    m.context.vacationDays = md.days;
    ComputeVacationInssEntry(m);
    ComputeLoanEntries(m);
    AddComputed(month.lines, m, kVacationInssItem);
    AddComputed(month.lines, m, kLoanProvisionItem);
    result.push_back(std::move(month));
  }
  return result;
}

std::vector<std::string> MonthLineTexts(const VacationMonthLines& month) {
  std::vector<std::string> texts;
  for (const ReceiptEntry& e : month.lines) {
    char line[96];
    // The kind is written plus one and the reference is cut to 5 characters.
    std::snprintf(line, sizeof line, "%04d%02d%d%-3d%-5s%15.2lf%d", month.month.year,
                  month.month.month, e.kind + 1, e.code, e.reference.substr(0, 5).c_str(), e.amount,
                  e.baseSelector);
    texts.push_back(line);
  }
  return texts;
}

void PutVacationLines(ReceiptModel& receipt, const std::vector<ReceiptEntry>& lines) {
  std::vector<ReceiptEntry> kept;
  for (const ReceiptEntry& e : receipt.entries) {
    bool vacationLine = IrrfEntry(e.code);
    for (int code : kVacationLineCodes) vacationLine = vacationLine || e.code == code;
    // Everything that is not a vacation line, 509, 679 or an IRRF entry stays on the receipt.
    if (!vacationLine) kept.push_back(e);
  }
  receipt.entries = kept;
  double paid = 0;
  for (const ReceiptEntry& e : lines) {
    AddEntry(receipt, kRegisterKind, e.code, e.reference, e.amount, e.baseSelector);
    paid += EntrySign(e.kind) * e.amount;
  }
  // No 684 is entered when there are no lines or their net is not positive, so a delete only
  // removes lines.
  if (paid > 0) AddEntry(receipt, kRegisterKind, kVacationPaidItem, "", RoundCents(paid), 0);
  RecalculateReceipt(receipt, kRecalculate);
}

int SpreadVacation(ui::Window* owner, const ReceiptModel& vacation, const SpreadTarget& target,
                   const Date& start, const Date& end, int mode) {
  ReceiptModel shares = vacation;
  shares.context.vacationStart = start;
  // The day count comes from the given start and end, both included (01/07 to 30/07 gives 30), and
  // replaces the document's own.
  shares.context.vacationDays = static_cast<int>(DayNumber(end) - DayNumber(start) + 1);
  std::vector<VacationMonthLines> months = SplitVacation(shares);
  // The worker's fixed entries are read once, from the worker register record, and used for every
  // month.
  const EntryBlock fixed =
      ReadEntries(RecordPrefix(WorkerRegister(), target.workerRecord, kWorkerRecordLength),
                  kWorkerEntryBlockOffset);
  int written = 0;
  for (VacationMonthLines& month : months) {
    // Deleting puts an empty line list, so PutVacationLines only removes the vacation lines.
    if (mode == kSpreadDelete) month.lines.clear();
    // A receipt another workstation saves between the reading and the
    // writing is read again and the month's lines put into it anew.
    ReceiptWrite outcome = ReceiptWrite::kChangedElsewhere;
    for (int attempt = 0; attempt < kSpreadAttempts && outcome == ReceiptWrite::kChangedElsewhere;
         ++attempt) {
      ReceiptModel r;
      r.items = target.items;
      ReceiptHistory history;
      LoadReceiptHistory(owner, history, HistoryCompetences(month.month));
      r.history = &history;
      OpenedReceipt opened;
      // Reset so that a failed open ends the loop without another attempt.
      outcome = ReceiptWrite::kFailed;
      if (!OpenReceipt(owner, r, target.employerRecord, target.workerRecord, month.month,
                       kFinalReceipt, opened) ||
          (!opened.stored && mode == kSpreadDelete))
        break;
      // A new receipt starts from the worker's fixed entries; a stored one only gets its salary
      // item back if it lost it.
      if (!opened.stored)
        AddFixedEntries(r, fixed.entries);
      else
        KeepSalaryItem(r, fixed.entries);
      PutVacationLines(r, month.lines);
      // The snapshot taken when the receipt was opened, or an empty text, goes with the write.
      outcome = WriteReceipt(owner, month.month, StoredFromModel(r), r.snapshot.value_or(""));
    }
    if (outcome == ReceiptWrite::kWritten) ++written;
    // Reached only when every attempt found the receipt changed; a failed open or write gives no
    // message here.
    if (outcome == ReceiptWrite::kChangedElsewhere)
      ui::MessageBox(owner, kReceiptChangedText, "Recibo", ui::kIconError);
  }
  return written;
}

}  // namespace tv
