/*
 * Computes the INSS and IRRF entries of a ReceiptModel from the bases of its entries, adding what
 * earlier receipts filed in m.previous. Each tax goes through AddEntry, which first removes the
 * old entry of the code. A result of zero or less therefore leaves the receipt without that entry.
 * Each function computes the bases from the entries as they stand when it is called.
 */
#include "payroll/receipt/receipt_taxes.h"

#include "payroll/entry_list.h"
#include "payroll/inss_table.h"
#include "payroll/irrf_table.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/receipt_bases.h"

namespace tv {
namespace {

constexpr int kInssItem = 500, kInssThirteenthItem = 501, kInssVacationItem = 502;
// 509: the INSS a vacation document withheld, carried into the month's receipt.
constexpr int kVacationDocumentInssItem = 509;
constexpr int kIrrfThirteenthItem = 541, kIrrfVacationItem = 542, kIrrfPlrItem = 544;
// Codes under which previous amounts are filed.
constexpr int kPreviousIrrfBase = 1, kPreviousIrrfDeductions = 560;
constexpr int kPreviousThirteenthBase = 340, kPreviousThirteenthDeductions = 561;
constexpr int kPreviousPlrBase = 179, kPreviousPlrDeductions = 564;
constexpr int kDecember = 12;

void SetTaxEntry(ReceiptModel& m, int code, double amount, const TaxAmount& tax) {
  // The rate text becomes the entry's reference. kRegisterKind takes the kind from the catalog,
  // and base selector 0 is passed.
  AddEntry(m, kRegisterKind, code, tax.RateText(), amount, 0);
}

struct IrrfSum {
  double base = 0;
  double deductions = 0;
  double withheld = 0;  // already withheld on the previous part of the base
};

// The tax on the sum less what was withheld; 0 when there is no base of
// this receipt to tax.
void SetIrrfEntry(ReceiptModel& m, int code, int kind, double ownBase, const IrrfSum& sum) {
  const CalculationContext& c = m.context;
  // The IRRF table is chosen by payment date, or by the competence's table month when there is no
  // payment date.
  const Date period = m.paymentDate.Empty() ? TableCompetence(c.competence) : m.paymentDate;
  IrrfCase irrf;
  irrf.kind = kind;
  irrf.category = c.category;
  irrf.base = sum.base;
  irrf.deductions = sum.deductions;
  irrf.dependants = c.irrfDependants;
  const IrrfResult r = IrrfTable(period, irrf);
  // When this receipt has no base of its own, 0 removes the entry, even when earlier receipts
  // bring a base.
  SetTaxEntry(m, code, ownBase > 0 ? r.tax.amount - sum.withheld : 0, r.tax);
}

}  // namespace

void ComputeInssEntries(ReceiptModel& m) {
  const CalculationContext& c = m.context;
  const Date competence = TableCompetence(c.competence);
  const Contributor who{c.category, c.classTrib, c.fpas};
  const ReceiptBases b = ComputeBases(m.entries);
  const double taxed = EntryAmount(m, kOtherInssBaseItem);
  const double taxedThirteenth = EntryAmount(m, kOtherThirteenthInssBaseItem);

  // inssWorker[2] is used as the vacation base here, and inssWorker[0] below as the monthly base.
  const TaxAmount vacation = InssTable(competence, who, b.inssWorker[2], taxed);
  // What the vacation document already withheld is not withheld again.
  SetTaxEntry(m, kInssVacationItem, vacation.amount - EntryAmount(m, kVacationDocumentInssItem),
              vacation);
  const TaxAmount monthly = InssTable(competence, who, b.inssWorker[0] + b.inssWorker[2], taxed);
  // The monthly entry gets the tax on both bases less the vacation share. Example: 300 on the
  // combined base and 120 on the vacation base alone give 180 under 500.
  SetTaxEntry(m, kInssItem, monthly.amount - vacation.amount, monthly);

  // Earlier thirteenth receipts are added only in December, and only when this receipt has a
  // thirteenth base.
  const bool settlesThirteenth = c.competence.month == kDecember && b.inssWorker[1] > 0;
  const double paidBase = settlesThirteenth ? m.previous[kPreviousThirteenthBase] : 0;
  const double withheld = settlesThirteenth ? m.previous[kInssThirteenthItem] : 0;
  const TaxAmount thirteenth =
      InssTable(competence, who, b.inssWorker[1] + paidBase, taxedThirteenth);
  SetTaxEntry(m, kInssThirteenthItem, thirteenth.amount - withheld, thirteenth);
}

void ComputeIrrfEntries(ReceiptModel& m) {
  const ReceiptBases b = ComputeBases(m.entries);
  const PreviousAmounts& p = m.previous;

  IrrfSum monthly{b.irrf[0], b.irrfDeductions[0], 0};
  // Only a receipt that settles a salary advance and has a monthly base adds the advance receipt's
  // base and deductions. It then subtracts the IRRF already withheld under kIrrfItem.
  if (HasEntry(m, kSalaryAdvanceSettledItem) && b.irrf[0] > 0) {
    monthly.base += p[kPreviousIrrfBase];
    monthly.deductions += p[kPreviousIrrfDeductions];
    monthly.withheld = p[kIrrfItem];
  }
  SetIrrfEntry(m, kIrrfItem, kIrrfMonthly, b.irrf[0], monthly);
  // The vacation IRRF uses the monthly table on the vacation base alone, with nothing carried from
  // earlier receipts.
  SetIrrfEntry(m, kIrrfVacationItem, kIrrfMonthly, b.irrf[2], {b.irrf[2], b.irrfDeductions[2], 0});

  IrrfSum thirteenth{b.irrf[1], b.irrfDeductions[1], 0};
  if (m.context.competence.month == kDecember) {
    thirteenth.base += p[kPreviousThirteenthBase];
    // In December the INSS withheld on earlier thirteenth receipts also counts as a deduction,
    // beside their IRRF deductions.
    thirteenth.deductions += p[kInssThirteenthItem] + p[kPreviousThirteenthDeductions];
    thirteenth.withheld = p[kIrrfThirteenthItem];
  }
  SetIrrfEntry(m, kIrrfThirteenthItem, kIrrfThirteenth, b.irrf[1], thirteenth);

  // The PLR amounts of earlier receipts are added in every month, not only in December.
  SetIrrfEntry(m, kIrrfPlrItem, kIrrfPlr, b.irrf[3],
               {b.irrf[3] + p[kPreviousPlrBase], b.irrfDeductions[3] + p[kPreviousPlrDeductions],
                p[kIrrfPlrItem]});
}

}  // namespace tv
