/*
 * Drives the entry controls of the vacation and termination dialogs over a ReceiptModel. Handle
 * routes command events: losing focus normalises the reference and the amount, the radios refill
 * the pay item combo, and the add and remove buttons change m.entries. Each add or remove
 * recalculates the receipt, and then Show rebuilds the list with one line per entry in the order
 * of m.entries, plus the three totals.
 */
#include "payroll/vacation/entry_editor.h"

#include "payroll/entry_checks.h"
#include "payroll/entry_list.h"
#include "payroll/entry_unit.h"
#include "payroll/pay_item_list.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/month_salary.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "platform/ui/controls.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kFixedBase = 80;  // "Fixo": the amount typed

}  // namespace

void EntryEditor::Init(ui::Dialog& d) {
  ui::SetChecked(d, c_.earnings, true);
  FillItemChoice(d);
}

bool EntryEditor::Handle(ui::Dialog& d, const ui::Event& e, ReceiptModel& m) {
  if (e.message != ui::Message::Command) return false;
  if (e.notify == ui::Notify::LostFocus) {
    if (e.id == c_.reference) {
      const int code = ChosenCode(d);
      ui::SetText(d, c_.reference,
                  NormaliseReference(code, UnitOf(m, code), ui::GetText(d, c_.reference)));
      return true;
    }
    if (e.id == c_.amount) {
      // Only an amount the check accepts is rewritten with two decimals; a refused one stays as
      // typed.
      if (AcceptTypedAmount(d, c_.amount)) ReadAmountControlFixed(d, c_.amount, 2);
      return true;
    }
    return false;
  }
  if (e.notify != ui::Notify::Clicked) return false;
  if (e.id == c_.earnings || e.id == c_.deductions) {
    FillItemChoice(d);
    return true;
  }
  if (e.id == c_.add) {
    Add(d, m);
    return true;
  }
  if (e.id == c_.remove) {
    Remove(d, m);
    return true;
  }
  return false;
}

void EntryEditor::Show(ui::Dialog& d, const ReceiptModel& m) const {
  ui::ClearItems(d, c_.list);
  for (const ReceiptEntry& e : m.entries) ui::AddItem(d, c_.list, EntryLine(e));
  const double totals[] = {m.totals.earnings, m.totals.deductions, m.totals.net};
  // The three totals go to consecutive controls, from c_.totals to c_.totals + 2.
  for (int i = 0; i < 3; ++i) ui::SetText(d, c_.totals + i, FormatNumber(totals[i], 2));
}

void EntryEditor::FillItemChoice(ui::Dialog& d) {
  EntryOffer offer;
  offer.combo = c_.item;
  offer.deductions = ui::IsChecked(d, c_.deductions);
  offer.vacation = vacation_;
  LoadPayItemList(d, 1, offer);
}

int EntryEditor::ChosenCode(const ui::Dialog& d) const {
  return static_cast<int>(LeadingInteger(ui::GetText(d, c_.item)));
}

std::string EntryEditor::UnitOf(const ReceiptModel& m, int code) const {
  return EntryUnitName(CatalogItem(m, code), code, m.context.salaryUnit);
}

void EntryEditor::Add(ui::Dialog& d, ReceiptModel& m) {
  const int code = ChosenCode(d);
  // Nothing is added without a chosen code above 0, a worker in the context and an accepted
  // amount.
  if (code <= 0 || m.context.workerKey.empty() || !AcceptTypedAmount(d, c_.amount)) return;
  const std::string reference = Trim(ui::GetText(d, c_.reference));
  const double typed = ReadAmountControlFixed(d, c_.amount, 2);
  const PayItemRecord* item = CatalogItem(m, code);
  // An item whose base field starts with kFixedBase keeps the typed amount. Any other item, or a
  // code missing from the catalog, goes through ComputeItemValue with the reference and the typed
  // amount.
  const bool fixed = item && LeadingInteger((*item)[kFieldBase]) == kFixedBase;
  const double amount = fixed ? typed : ComputeItemValue(m, code, reference, 0, typed);
  if (!CheckEntryInput(&d, EntryInput{code, UnitOf(m, code), reference, amount, MonthSalary(m)}))
    return;
  // The deductions radio picks kDeduction; otherwise the entry is added with kRegisterKind.
  AddEntry(m, ui::IsChecked(d, c_.deductions) ? kDeduction : kRegisterKind, code, reference, amount,
           0);
  // The fields are cleared only after the entry is added, so an entry that CheckEntryInput refuses
  // keeps what was typed.
  ui::SetText(d, c_.reference, "");
  ui::SetText(d, c_.amount, "");
  RecalculateReceipt(m, kRecalculate);
  Show(d, m);
}

void EntryEditor::Remove(ui::Dialog& d, ReceiptModel& m) {
  const int line = ui::CurrentItem(d, c_.list);
  // With no line selected (-1) or an index past the entries, DeleteChosenEntry is called instead
  // and nothing is erased.
  if (line < 0 || static_cast<size_t>(line) >= m.entries.size()) {
    DeleteChosenEntry(d, c_.list);  // says how to choose one
    return;
  }
  // The list index is used as the entry index, which works because Show writes the lines in the
  // order of m.entries.
  m.entries.erase(m.entries.begin() + line);
  RecalculateReceipt(m, kRecalculate);
  Show(d, m);
}

}  // namespace tv
