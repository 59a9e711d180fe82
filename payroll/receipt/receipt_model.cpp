/*
 * Edits a ReceiptModel's entry list and fills entries from the pay item catalog the model points
 * to. AddEntry first removes the entries it replaces, so calling it with an amount of zero or less
 * removes them without adding one. Every look-up goes through CatalogItem, so a model without a
 * catalog still works, with empty item fields.
 */
#include "payroll/receipt/receipt_model.h"

#include <algorithm>

#include "payroll/entry_list.h"
#include "payroll/pay_item_codes.h"
#include "payroll/pay_item_list.h"
#include "payroll/stored_entries.h"
#include "platform/ui/utf8.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

void FillFromCatalog(const ReceiptModel& m, ReceiptEntry& e, int mode) {
  if (const PayItemRecord* item = CatalogItem(m, e.code)) {
    // Mode 0 is what every caller in this file passes.
    FillEntryFromItem(*item, e.code, m.context.competence, e, mode);
  } else {
    // An entry whose code is not in the catalog, or a model without a catalog, gets its item
    // fields cleared.
    ClearItemFields(e);
  }
}

}  // namespace

const PayItemRecord* CatalogItem(const ReceiptModel& m, int code) {
  if (!m.items) return nullptr;
  const auto it = m.items->find(code);
  return it == m.items->end() ? nullptr : &it->second;
}

PayItemCatalog LoadPayItemCatalog() {
  PayItemCatalog items;
  for (PayItemRecord& item : ReadPayItemRegister()) {
    const int code = item.Code();
    // Items with a code of zero or less are left out. For a repeated code, emplace keeps the first
    // item read.
    if (code > 0) items.emplace(code, std::move(item));
  }
  return items;
}

// A code that was never filed reads as 0, and the map is not changed.
double PreviousAmounts::operator[](int code) const {
  const auto it = byCode.find(code);
  return it == byCode.end() ? 0 : it->second;
}

bool AddEntry(ReceiptModel& m, int kind, int code, const std::string& reference, double amount,
              int baseSelector) {
  ReceiptEntry e;
  e.code = code;
  // The reference is cut to kEntryReferenceChars characters and then trimmed, so the loan item's
  // comparison below uses the stored form.
  e.reference = Trim(ui::CharSlice(reference, 0, kEntryReferenceChars));
  e.amount = Round2(amount);
  e.baseSelector = baseSelector;
  // This check comes before the removal, so an amount that is too large leaves the list unchanged.
  if (e.amount > kMaxEntryAmount) return false;
  m.entries.erase(std::remove_if(m.entries.begin(), m.entries.end(),
                                 [&](const ReceiptEntry& old) {
                                   // remove_if drops every entry of the code, not only the first.
                                   // For the loan item only entries with the same reference are
                                   // dropped.
                                   return old.code == code &&
                                          (code != kLoanItem || old.reference == e.reference);
                                 }),
                  m.entries.end());
  // Example: an amount of 0.004 rounds to 0, so the old entry is gone and nothing is added.
  if (e.amount <= 0) return false;
  FillFromCatalog(m, e, 0);
  if (kind != kRegisterKind) {
    e.kind = kind;
  } else if (const PayItemRecord* item = CatalogItem(m, code)) {
    // For kRegisterKind without a catalog item, the kind stays as FillFromCatalog left it.
    e.kind = KindFromRegister((*item)[kFieldKind]);
  }
  m.entries.push_back(std::move(e));
  return true;
}

void RemoveEntry(ReceiptModel& m, int code) {
  for (auto it = m.entries.begin(); it != m.entries.end();) {
    if (it->code != code) {
      ++it;
      continue;
    }
    it = m.entries.erase(it);
    // For every code other than the loan item, only the first match is removed.
    if (code != kLoanItem) return;
  }
}

double EntryAmount(const ReceiptModel& m, int code) {
  for (const ReceiptEntry& e : m.entries)
    if (e.code == code) return e.amount;
  return 0;
}

bool HasEntry(const ReceiptModel& m, int code) {
  return std::any_of(m.entries.begin(), m.entries.end(),
                     [code](const ReceiptEntry& e) { return e.code == code; });
}

void RefreshEntryItems(ReceiptModel& m) {
  for (ReceiptEntry& e : m.entries) FillFromCatalog(m, e, 0);
}

}  // namespace tv
