/*
 * Runs a receipt's recalculation on the model, choosing the steps by mode and by the automatic
 * setting. Entry items are always refreshed first, and totals are always recomputed last. The
 * computed entries run only for kRecalculate with automatic on. The INSS part also runs for
 * kInssOnly, with FillPreviousAmounts placed before it.
 */
#include "payroll/receipt/recalculate_receipt.h"

#include <string>

#include "payroll/entry_list.h"
#include "payroll/receipt/alimony_entries.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/month_salary.h"
#include "payroll/receipt/one_third_entries.h"
#include "payroll/receipt/payroll_loans.h"
#include "payroll/receipt/previous_amounts.h"
#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt/receipt_taxes.h"
#include "payroll/receipt/receipt_totals.h"
#include "payroll/receipt/vacation_inss.h"
#include "payroll/rounding.h"
#include "payroll/working_days.h"

namespace tv {
namespace {

constexpr int kDsrReflexItem = 25;
constexpr int kFamilyAllowanceItem = 251;

bool FinalSalaryReceipt(const ReceiptModel& m) {
  return m.type == kFinalReceipt && m.context.kind == kSalaryReceiptCalculation;
}

bool VacationDocument(const ReceiptModel& m) {
  return m.context.kind == kVacationCalculation && m.context.vacationDays > 0;
}

void ComputeDsrReflex(ReceiptModel& m) {
  const CalculationContext& c = m.context;
  if (c.dsrOption != 1 && c.dsrOption != 2) return;
  // The non-working-day ratio for the table competence, the option and the municipality scales the
  // DSR base summed from the current entries.
  const double ratio = NonWorkingRatio(TableCompetence(c.competence), c.dsrOption, c.municipality);
  AddEntry(m, kRegisterKind, kDsrReflexItem, "", RoundCents(ratio * ComputeBases(m.entries).dsr),
           0);
}

void ComputeFamilyAllowance(ReceiptModel& m) {
  const int children = m.context.children;
  // Also runs when a 251 already exists, so a count dropped to 0 goes through ItemValue, where a
  // zero amount removes the entry.
  if (children <= 0 && !HasEntry(m, kFamilyAllowanceItem)) return;
  ItemValue(m, kFamilyAllowanceItem, std::to_string(children), 0, true);
}

void ComputeInss(ReceiptModel& m) {
  if (VacationDocument(m)) {
    ComputeVacationInssEntry(m);
  } else {
    ComputeInssEntries(m);
  }
}

}  // namespace

void RecalculateReceipt(ReceiptModel& m, int mode) {
  RefreshEntryItems(m);
  const bool computed = mode == kRecalculate && m.context.automatic;
  if (computed) {
    if (FinalSalaryReceipt(m)) {
      // These are removed before the later steps so that SettleNet at the end writes them afresh.
      RemoveEntry(m, kNegativeNetItem);
      if (m.context.roundingOption == kRoundNetUp) RemoveEntry(m, kRoundingItem);
    }
    PaySalaryForDays(m);
    ComputeDsrReflex(m);
    ComputeOneThirdEntries(m);
    ComputeFamilyAllowance(m);
  }
  if (computed || mode == kInssOnly) {
    FillPreviousAmounts(m);
    ComputeInss(m);
  }
  if (computed) {
    ComputeIrrfAndAlimony(m);
    if (m.type == kFinalReceipt) ComputeLoanEntries(m);
    if (FinalSalaryReceipt(m)) SettleNet(m);
  }
  m.totals = ComputeTotals(m);
}

}  // namespace tv
