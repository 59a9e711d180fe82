/*
 * Gathers amounts from the worker's stored receipts in m.history into m.previous, keyed by item
 * code. It also carries the previous final receipt's negative net and rounding into the current
 * receipt. Before ComputeBases, stored entries take the incidences of the model's current catalog
 * items for their own competence, so their bases follow the present item setup.
 * FillPreviousAmounts builds a fresh PreviousAmounts on each call and assigns it whole.
 */
#include "payroll/receipt/previous_amounts.h"

#include "payroll/entry_list.h"
#include "payroll/pay_item_codes.h"
#include "payroll/pay_item_list.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt/receipt_totals.h"

namespace tv {
namespace {

constexpr int kReceiptTypes[] = {kFinalReceipt, kSalaryAdvanceReceipt, kThirteenthAdvanceReceipt};
constexpr int kPreviousIrrfBase = 1, kPreviousIrrfDeductions = 560;
constexpr int kThirteenthBase = 340, kThirteenthInss = 501, kThirteenthIrrf = 541,
              kThirteenthAlimony = 561;
constexpr int kPlrBase = 179, kPlrAlimony = 564, kPlrIrrf = 544;
constexpr int kCarriedNegativeNet = 990, kCarriedRounding = 988;
constexpr int kDecember = 12;

double StoredAmount(const StoredReceipt& r, int code) {
  double amount = 0;
  for (const ReceiptEntry& e : r.entries)
    if (e.code == code) amount += e.amount;
  return amount;
}

// The bases of a stored receipt, its entries taking the incidences of the
// model's pay items in the receipt's competence.
ReceiptBases StoredBases(const ReceiptModel& m, const StoredReceipt& r, const Date& competence) {
  // The entries are copied, so the stored receipt keeps its own. Codes not found in the catalog
  // keep their stored flags.
  std::vector<ReceiptEntry> entries = r.entries;
  for (ReceiptEntry& e : entries) {
    if (const PayItemRecord* item = CatalogItem(m, e.code))
      FillEntryFromItem(*item, e.code, competence, e, 0);
  }
  return ComputeBases(entries);
}

const StoredReceipt* FinalReceipt(const ReceiptModel& m, const Date& competence) {
  return m.history->Find(competence, m.context.workerKey, kFinalReceipt);
}

Date MonthBefore(const Date& competence) {
  // January maps to December of the previous year. Any other month, 13 included, maps to the month
  // number minus one.
  if (competence.month == 1) return Date{1, 12, competence.year - 1};
  return Date{1, competence.month - 1, competence.year};
}

void Add(PreviousAmounts& p, int code, double amount) {
  // Zero amounts create no key, so byCode holds only codes that contributed something.
  if (amount != 0) p.byCode[code] += amount;
}

void AdvanceSettlement(const ReceiptModel& m, PreviousAmounts& p) {
  const Date before = MonthBefore(m.context.competence);
  const StoredReceipt* r = FinalReceipt(m, before);
  // The previous month's receipt counts only when its payment date falls in the current
  // competence.
  if (!r || !InCompetence(r->paymentDate, m.context.competence)) return;
  const ReceiptBases b = StoredBases(m, *r, before);
  Add(p, kPreviousIrrfBase, b.irrf[0]);
  Add(p, kPreviousIrrfDeductions, b.irrfDeductions[0]);
  Add(p, kIrrfItem, StoredAmount(*r, kIrrfItem));
}

void ThirteenthPaid(const ReceiptModel& m, PreviousAmounts& p) {
  const Date thirteenth{1, kThirteenthMonth, m.context.competence.year};
  const StoredReceipt* r = FinalReceipt(m, thirteenth);
  if (!r) return;
  // Index 1 is the thirteenth ("2") worker INSS base.
  Add(p, kThirteenthBase, StoredBases(m, *r, thirteenth).inssWorker[1]);
  for (int code : {kThirteenthInss, kThirteenthIrrf, kThirteenthAlimony})
    Add(p, code, StoredAmount(*r, code));
}

void ProfitSharingOfTheYear(const ReceiptModel& m, PreviousAmounts& p) {
  const int year = m.context.competence.year;
  // Walks back through the earlier competences of the same year, stopping as soon as the year
  // changes.
  for (Date c = PreviousPayrollCompetence(m.context.competence); c.year == year && c.month >= 1;
       c = PreviousPayrollCompetence(c)) {
    for (int type : kReceiptTypes) {
      const StoredReceipt* r = m.history->Find(c, m.context.workerKey, type);
      if (!r) continue;
      // Index 3 is the PLR ("4") IRRF base.
      Add(p, kPlrBase, StoredBases(m, *r, c).irrf[3]);
      Add(p, kPlrAlimony, StoredAmount(*r, kPlrAlimony));
      Add(p, kPlrIrrf, StoredAmount(*r, kPlrIrrf));
    }
  }
}

}  // namespace

void FillPreviousAmounts(ReceiptModel& m) {
  if (!m.history) return;
  PreviousAmounts p;
  if (HasEntry(m, kSalaryAdvanceSettledItem)) AdvanceSettlement(m, p);
  if (m.context.competence.month == kDecember) ThirteenthPaid(m, p);
  ProfitSharingOfTheYear(m, p);
  m.previous = p;
}

void CarryPreviousNet(ReceiptModel& m) {
  if (!m.history || m.type != kFinalReceipt) return;
  const StoredReceipt* r = FinalReceipt(m, PreviousPayrollCompetence(m.context.competence));
  // Without a previous final receipt, both entries are added with amount 0.
  AddEntry(m, kRegisterKind, kCarriedNegativeNet, "", r ? StoredAmount(*r, kNegativeNetItem) : 0,
           0);
  const bool rounding = m.context.roundingOption == kRoundNetUp;
  AddEntry(m, kRegisterKind, kCarriedRounding, "",
           r && rounding ? StoredAmount(*r, kRoundingItem) : 0, 0);
}

}  // namespace tv
