#include "payroll/worker_fixed_items.h"

#include "payroll/entry_checks.h"
#include "payroll/entry_list.h"
#include "payroll/pay_item_list.h"
#include "payroll/pay_item_names.h"
#include "payroll/stored_entries.h"
#include "platform/ui/controls.h"
#include "platform/ui/utf8.h"
#include "registers/worker_register.h"
#include "store/record_data.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kBaseSalary = kFirstFieldControl + kWorkerBaseSalary;
constexpr int kEntryBlock = kFirstFieldControl + kWorkerFixedEntries;
constexpr int kSalaryType = kFirstFieldControl + kWorkerSalaryType;
constexpr size_t kBaseSalaryWidth = 18;

int ChosenCode(const ui::Dialog& d) {
  return static_cast<int>(LeadingInteger(ui::GetText(d, kFixedItemChoice)));
}

// The unit shown beside the reference of the chosen item.
std::string ChosenUnit(ui::Dialog& d) {
  PayItemRecord item;
  const int code = ChosenCode(d);
  if (code <= 0 || !FindPayItem(d, code, item)) return "";
  const std::string unit = item[kFieldUnit];
  return UnitName(code, unit.empty() ? ' ' : unit[0],
                  static_cast<int>(LeadingInteger(ui::GetText(d, kSalaryType))));
}

void FillChoice(ui::Dialog& d) {
  ui::ClearItems(d, kFixedItemChoice);
  LoadPayItemList(d, 1, {kFixedItemChoice, ui::IsChecked(d, kFixedItemDeductions)});
}

// The block as the record holds it: the base salary field, then field 115.
EntryBlock ReadBlock(const ui::Dialog& d) {
  return ReadEntries(
      PadRight(ui::GetText(d, kBaseSalary), kBaseSalaryWidth) + ui::GetText(d, kEntryBlock), 0);
}

void Add(ui::Dialog& d) {
  const int code = ChosenCode(d);
  if (!AcceptTypedAmount(d, kFixedItemAmount)) return;
  const double amount = ReadAmountControlFixed(d, kFixedItemAmount, 2);
  const std::string reference = Trim(ui::GetText(d, kFixedItemReference));
  const EntryInput input{code, ChosenUnit(d), reference, amount,
                         ParseNumber(ui::GetText(d, kBaseSalary))};
  if (code <= 0 || !CheckEntryInput(&d, input)) return;
  const int kind = ui::IsChecked(d, kFixedItemDeductions) ? kDeduction : kRegisterKind;
  if (AddEntry(d, kFixedItemList, kind, code, reference, amount, 0)) {
    ui::SetText(d, kFixedItemReference, "");
    ui::SetText(d, kFixedItemAmount, "");
  }
}

}  // namespace

void WorkerFixedItems::Init(ui::Dialog& d) {
  ui::SetChecked(d, kFixedItemEarnings, true);
  LoadPayItemList(d, 0);
  FillChoice(d);
  for (const ReceiptEntry& e : ReadBlock(d).entries)
    AddEntry(d, kFixedItemList, e.kind, e.code, e.reference, e.amount, 0);
}

bool WorkerFixedItems::Handle(ui::Dialog& d, const ui::Event& e) {
  if (e.message != ui::Message::Command) return false;
  if (e.notify == ui::Notify::LostFocus && e.id == kFixedItemReference) {
    ui::SetText(
        d, kFixedItemReference,
        NormaliseReference(ChosenCode(d), ChosenUnit(d), ui::GetText(d, kFixedItemReference)));
    return true;
  }
  if (e.notify == ui::Notify::LostFocus && e.id == kFixedItemAmount) {
    if (AcceptTypedAmount(d, kFixedItemAmount)) ReadAmountControlFixed(d, kFixedItemAmount, 2);
    return true;
  }
  if (e.notify != ui::Notify::Clicked) return false;
  switch (e.id) {
    case kFixedItemEarnings:
    case kFixedItemDeductions:
      FillChoice(d);
      return true;
    case kFixedItemAdd:
      Add(d);
      return true;
    case kFixedItemRemove:
      DeleteChosenEntry(d, kFixedItemList);
      return true;
  }
  return false;
}

bool WorkerFixedItems::Check(ui::Dialog& d) { return CheckEntryLimit(d, kFixedItemList); }

void WorkerFixedItems::Store(ui::Dialog& d) {
  EntryBlock block;
  block.baseAmount = ParseNumber(ui::GetText(d, kBaseSalary));
  block.entries = ListEntries(d, kFixedItemList);
  ui::SetText(d, kEntryBlock,
              ui::CharSlice(WriteEntries(block), kBaseSalaryWidth,
                            kEntryBlockLength - kBaseSalaryWidth - 1));
}

void OpenWorkerWithFixedItems(ui::Window* owner, Session& s) {
  WorkerFixedItems items;
  OpenWorkerDialog(owner, s, &items);
}

}  // namespace tv
