#include "payroll/receipt_opening.h"

#include <cstdio>
#include <utility>

#include "payroll/pay_item_codes.h"
#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/receipt_file.h"

namespace tv {
namespace {

// The stored receipt of the model's worker, from the history or the file.
bool FindStored(ui::Window* owner, const ReceiptModel& m, StoredReceipt& stored, bool& found) {
  const CalculationContext& c = m.context;
  if (m.history && m.history->Loaded(c.competence)) {
    const StoredReceipt* r = m.history->Find(c.competence, c.workerKey, m.type);
    found = r != nullptr;
    if (found) stored = *r;
    return true;
  }
  return ReadReceipt(owner, c.competence, c.workerKey, m.type, stored, found);
}

}  // namespace

bool OpenReceipt(ui::Window* owner, ReceiptModel& m, long employer, long worker,
                 const Date& competence, int type, OpenedReceipt& opened,
                 const WorkerRegisters* registers) {
  return OpenReceipt(
      owner, m,
      ReadCalculationContext(employer, worker, competence, kSalaryReceiptCalculation, registers),
      type, opened);
}

bool OpenReceipt(ui::Window* owner, ReceiptModel& m, CalculationContext context, int type,
                 OpenedReceipt& opened) {
  opened = {};
  m.context = std::move(context);
  m.type = type;
  m.paymentDate = {};
  m.entries.clear();
  m.previous = {};
  m.totals = {};
  m.snapshot.reset();
  if (m.context.workerKey.empty()) return true;
  StoredReceipt stored;
  if (!FindStored(owner, m, stored, opened.stored)) return false;
  m.snapshot = ReceiptSnapshot(opened.stored ? &stored : nullptr);
  if (opened.stored) {
    m.paymentDate = stored.paymentDate;
    m.context.baseSalary = stored.baseSalary;
    m.entries = std::move(stored.entries);
    if (m.items) opened.unknownItem = UnknownPayItem(*m.items, m.entries);
    RefreshEntryItems(m);
  }
  return true;
}

void AddFixedEntries(ReceiptModel& m, const std::vector<ReceiptEntry>& fixed) {
  const bool month13 = m.context.competence.month == kThirteenthMonth;
  for (const ReceiptEntry& e : fixed) {
    if (month13 && e.code == kOtherInssBaseItem) {
      AddEntry(m, e.kind, kOtherThirteenthInssBaseItem, e.reference, e.amount, 0);
      continue;
    }
    if (month13 && !AllowedInMonth13(e.code)) continue;
    const double computed = ComputeItemValue(m, e.code, e.reference, 0, e.amount);
    AddEntry(m, e.kind, e.code, e.reference, computed > 0 ? computed : e.amount, 0);
  }
}

int UnknownPayItem(const PayItemCatalog& items, const std::vector<ReceiptEntry>& entries) {
  for (const ReceiptEntry& e : entries)
    if (!items.count(e.code)) return e.code;
  return 0;
}

std::string UnknownPayItemText(const std::string& workerKey, int code) {
  char text[160];
  std::snprintf(text, sizeof text,
                "O recibo do trabalhador %s tem a rubrica %03d, que não existe no cadastro de "
                "rubricas.",
                workerKey.c_str(), code);
  return text;
}

}  // namespace tv
