#pragma once
// A receipt in memory, apart from any window: its entries, the amounts of
// other receipts its taxes take into account, its calculation context and its
// totals. The receipt dialog shows and edits one; the generator, the vacation
// and termination documents and the tests work on it directly.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "payroll/pay_item_register.h"
#include "payroll/receipt/calculation_context.h"
#include "payroll/receipt/receipt_history.h"
#include "payroll/receipt_entry.h"
#include "payroll/receipt_type_rules.h"

namespace tv {

// The pay items by code.
using PayItemCatalog = std::map<int, PayItemRecord>;

// The live items of the pay item register.
PayItemCatalog LoadPayItemCatalog();

// Bases and withholdings of other receipts, filed under pay item codes:
// 001 monthly IRRF base, 560 monthly IRRF deductions, 540 monthly IRRF
// withheld, 340 thirteenth-salary base, 501 thirteenth INSS withheld, 541
// thirteenth IRRF withheld, 561 thirteenth IRRF deductions, 179 PLR base, 544
// PLR IRRF withheld, 564 PLR deductions.
struct PreviousAmounts {
  std::map<int, double> byCode;

  double operator[](int code) const;
  bool Empty() const { return byCode.empty(); }
};

struct ReceiptTotals {
  double earnings = 0;    // 191 "Vencimentos:"
  double deductions = 0;  // 192 "Descontos:"
  double net = 0;         // 193 "Líquido:"
  double fgtsBase = 0;    // 194
  double inssBase = 0;    // 195, the worker's INSS bases
  double irrfBase = 0;    // 196, the four IRRF bases
  double fgts = 0;        // 197, the deposit
};

struct ReceiptModel {
  // Descriptions, kinds and incidences; without it no entry enters a base.
  const PayItemCatalog* items = nullptr;
  CalculationContext context;
  int type = kFinalReceipt;
  Date paymentDate;  // may be empty
  std::vector<ReceiptEntry> entries;
  PreviousAmounts previous;
  ReceiptTotals totals;
  // The worker's stored receipts of the months around the competence; null
  // when none were loaded.
  const ReceiptHistory* history = nullptr;
  // What the receipt file held for the key when the receipt was opened
  // (ReceiptSnapshot: "" none): a save writes only while the file still
  // holds it. Unset for a receipt that was not opened from the file.
  std::optional<std::string> snapshot;
};

// The pay item of the code in the model's catalog; null when there is none.
const PayItemRecord* CatalogItem(const ReceiptModel& m, int code);

// As the entry list of a dialog: removes the entry of the code (for 676: of
// the code and reference) and, when the rounded amount is above zero, appends
// the new one with the description, incidences (and, for kRegisterKind, the
// kind) of its pay item. An amount above what a stored entry holds changes
// nothing. True when an entry was added.
bool AddEntry(ReceiptModel& m, int kind, int code, const std::string& reference, double amount,
              int baseSelector);
// Removes the first entry of the code (every entry for 676).
void RemoveEntry(ReceiptModel& m, int code);
// The amount of the first entry of the code; 0 when there is none.
double EntryAmount(const ReceiptModel& m, int code);
bool HasEntry(const ReceiptModel& m, int code);

// Refreshes the description, incidences and base selector (when none is set)
// of every entry from the catalog for the competence; an entry whose item is
// not in the catalog keeps them empty.
void RefreshEntryItems(ReceiptModel& m);

}  // namespace tv
