#include "payroll/sheet/payroll_sheet.h"

#include "payroll/fgts.h"
#include "payroll/receipt/receipt_totals.h"
#include "payroll/rounding.h"

namespace tv {
namespace {

constexpr double kFullFgtsRate = 8;

void AddBases(ReceiptBases& sum, const ReceiptBases& b) {
  for (int i = 0; i < 3; ++i) {
    sum.fgts[i] += b.fgts[i];
    sum.inssEmployer[i] += b.inssEmployer[i];
    sum.inssWorker[i] += b.inssWorker[i];
  }
  for (int i = 0; i < 4; ++i) {
    sum.irrf[i] += b.irrf[i];
    sum.irrfDeductions[i] += b.irrfDeductions[i];
  }
  sum.vacation356357 += b.vacation356357;
  sum.dsr += b.dsr;
}

void AddItems(std::map<int, ItemTotal>& items, const std::vector<ReceiptEntry>& entries) {
  for (const ReceiptEntry& e : entries) {
    ItemTotal& t = items[e.code];
    if (t.receipts == 0) t = {e.code, e.kind, e.description, 0, 0};
    ++t.receipts;
    t.amount = RoundCents(t.amount + e.amount);
  }
}

}  // namespace

PayrollSheet BuildPayrollSheet(const std::vector<SheetWorker>& workers,
                               const std::vector<Date>& competences,
                               const ReceiptHistory& history, const PayItemCatalog& catalog,
                               const ChargeSettings& settings) {
  PayrollSheet sheet;
  double fgts8 = 0, fgts2 = 0;
  for (const Date& competence : competences) {
    for (const SheetWorker& w : workers) {
      const StoredReceipt* stored = history.Find(competence, w.key, kFinalReceipt);
      if (!stored) continue;
      ReceiptModel m;
      m.items = &catalog;
      m.context.competence = competence;
      m.context.category = w.category;
      m.entries = stored->entries;
      RefreshEntryItems(m);
      WorkerSheet ws{w, competence, m.entries, ComputeTotals(m)};
      AddItems(sheet.items, ws.entries);
      AddBases(sheet.bases, ComputeBases(ws.entries));
      sheet.earnings += ws.totals.earnings;
      sheet.deductions += ws.totals.deductions;
      sheet.fgtsBase += ws.totals.fgtsBase;
      sheet.inssWorkerBase += ws.totals.inssBase;
      sheet.irrfBase += ws.totals.irrfBase;
      const TaxAmount deposit = FgtsDeposit(TableCompetence(competence), w.category,
                                            ws.totals.fgtsBase);
      (deposit.rate >= kFullFgtsRate ? fgts8 : fgts2) += deposit.amount;
      sheet.receipts.push_back(std::move(ws));
    }
  }
  sheet.earnings = RoundCents(sheet.earnings);
  sheet.deductions = RoundCents(sheet.deductions);
  sheet.net = RoundCents(sheet.earnings - sheet.deductions);
  sheet.fgtsBase = RoundCents(sheet.fgtsBase);
  sheet.inssWorkerBase = RoundCents(sheet.inssWorkerBase);
  sheet.irrfBase = RoundCents(sheet.irrfBase);
  const ReceiptBases& b = sheet.bases;
  sheet.charges = ComputeEmployerCharges(
      settings, b.inssEmployer[0] + b.inssEmployer[1] + b.inssEmployer[2], sheet.earnings, fgts8,
      fgts2);
  return sheet;
}

}  // namespace tv
