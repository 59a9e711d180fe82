/*
 * Totals a receipt from its entries and settles its net with register entries. ComputeTotals sums
 * only kEarning and kDeduction entries, rounds each sum to cents, takes the net from the rounded
 * sums, and reads the FGTS, worker INSS and IRRF bases from ComputeBases. SettleNet builds on a
 * fresh ComputeTotals and adds at most one entry: 996 for a negative net, or 994 for rounding up.
 */
#include "payroll/receipt/receipt_totals.h"

#include <cmath>

#include "payroll/entry_list.h"
#include "payroll/fgts.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/rounding.h"

namespace tv {

ReceiptTotals ComputeTotals(const ReceiptModel& m) {
  ReceiptTotals t;
  for (const ReceiptEntry& e : m.entries) {
    if (e.kind == kEarning) t.earnings += e.amount;
    if (e.kind == kDeduction) t.deductions += e.amount;
  }
  // Both sums are rounded before the net is taken, so the net is the difference of the two rounded
  // totals.
  t.earnings = RoundCents(t.earnings);
  t.deductions = RoundCents(t.deductions);
  t.net = RoundCents(t.earnings - t.deductions);
  const ReceiptBases b = ComputeBases(m.entries);
  t.fgtsBase = RoundCents(b.FgtsTotal());
  t.inssBase = RoundCents(b.InssWorkerTotal());
  t.irrfBase = RoundCents(b.IrrfTotal());
  t.fgts =
      FgtsDeposit(TableCompetence(m.context.competence), m.context.category, t.fgtsBase).amount;
  return t;
}

void SettleNet(ReceiptModel& m) {
  const double net = ComputeTotals(m).net;
  // A negative net is settled only by 996 and is never rounded up.
  if (net < 0) {
    AddEntry(m, kRegisterKind, kNegativeNetItem, "", -net, 0);
    return;
  }
  // Rounding applies only with option 1 and only when the leaving date is outside the competence.
  if (m.context.roundingOption != kRoundNetUp ||
      InCompetence(m.context.leaving, m.context.competence))
    return;
  // llround keeps a product such as 1234.56 x 100 from falling just below 123456. 1234.56 gives up
  // = 123500 and an entry of 0.44; a whole net such as 1234.00 gives 0.
  const long long cents = std::llround(net * 100);
  const long long up = (cents + 99) / 100 * 100;
  AddEntry(m, kRegisterKind, kRoundingItem, "", (up - cents) / 100.0, 0);
}

}  // namespace tv
