#include "payroll/pay_item_list.h"

#include <algorithm>
#include <iterator>

#include "payroll/incidence_flags.h"
#include "payroll/pay_item_codes.h"
#include "platform/ui/utf8.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// The columns of a list 412 line, in order; the multiplier takes the rest.
struct Column {
  int field;
  size_t width;
};
constexpr Column kColumns[] = {
    {kFieldCode, 4},       {kFieldDescription, 30}, {kFieldKind, 1},   {kFieldUnit, 1},
    {kFieldBase, 2},       {kFieldFgts, 2},         {kFieldInss, 2},   {kFieldIrrf, 2},
    {kFieldDsr, 1},        {kFieldVariable, 1},     {kFieldNature, 4}, {kFieldTermination, 6},
    {kFieldNumericCode, 3}};

constexpr int kVacationExtras[] = {509, 542, 562, 580, 581, 582, 583, kLoanProvisionItem};
constexpr int kOfferedVacationClasses[] = {1, 3, 4};

template <size_t N>
bool Contains(const int (&codes)[N], int code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

bool Offered(const PayItemRecord& item, const EntryOffer& offer) {
  const int code = item.Code();
  if (IsInactiveItem(code)) return false;
  const int kind = KindFromRegister(item[kFieldKind]);
  const bool deduction = kind == kDeduction || kind == kInformativeDeductor;
  if (deduction != offer.deductions) return false;
  if (offer.thirteenth && !AllowedInMonth13(code)) return false;
  if (offer.vacation && !Contains(kOfferedVacationClasses, ItemClass(ItemGroup::kVacation, code)) &&
      !Contains(kVacationExtras, code))
    return false;
  return true;
}

bool HasPayItemList(ui::Dialog& d) {
  if (ui::HasControl(d, kPayItemListId)) return true;
  ui::MessageBox(&d, "A listbox 412 não foi encontrada.", "GetTabRub", ui::kIconError);
  return false;
}

// "95.1" -> 95 and 1.
void SplitTerminationLine(const std::string& text, int& line, int& subLine) {
  line = static_cast<int>(LeadingInteger(text));
  const size_t dot = text.find('.');
  subLine = dot == std::string::npos ? 0 : static_cast<int>(LeadingInteger(text.substr(dot + 1)));
}

}  // namespace

std::string PayItemListLine(const PayItemRecord& item) {
  std::string line;
  for (const Column& c : kColumns) line += ui::LeftIn(item[c.field], c.width);
  return line + item[kFieldMultiplier];
}

PayItemRecord ParsePayItemListLine(const std::string& line) {
  PayItemRecord item;
  size_t at = 0;
  for (const Column& c : kColumns) {
    item.fields[static_cast<size_t>(c.field)] = TrimRight(ui::CharSlice(line, at, c.width));
    at += c.width;
  }
  item.fields[kFieldMultiplier] = Trim(ui::CharSlice(line, at, std::string::npos));
  return item;
}

bool LoadPayItemList(ui::Dialog& d, int purpose, const EntryOffer& offer) {
  const int control = purpose == 0 ? kPayItemListId : offer.combo;
  if (purpose == 0 && !HasPayItemList(d)) return false;
  ui::ClearItems(d, control);
  for (const PayItemRecord& item : ReadPayItemRegister()) {
    if (purpose == 0) {
      ui::AddItem(d, control, PayItemListLine(item));
    } else if (Offered(item, offer)) {
      ui::AddItem(d, control, ui::LeftIn(item[kFieldCode], 3) + " - " + item[kFieldDescription]);
    }
  }
  return true;
}

bool FindPayItem(ui::Dialog& d, int code, PayItemRecord& item) {
  if (!HasPayItemList(d)) return false;
  const int count = ui::ItemCount(d, kPayItemListId);
  for (int i = 0; i < count; ++i) {
    const std::string line = ui::ItemText(d, kPayItemListId, i);
    if (LeadingInteger(ui::CharSlice(line, 0, 4)) == code) {
      item = ParsePayItemListLine(line);
      return true;
    }
  }
  return false;
}

void ClearItemFields(ReceiptEntry& entry) {
  entry.description.clear();
  entry.multiplier = 0;
  entry.nature = entry.terminationLine = entry.terminationSubLine = entry.numericCode = 0;
  entry.flags = IncidenceFlags{};
}

void FillEntryFromItem(const PayItemRecord& item, int code, const Date& competence,
                       ReceiptEntry& entry, int mode) {
  entry.description = ui::CharSlice(item[kFieldDescription], 0, kPayItemDescriptionLimit);
  entry.multiplier = ParseNumber(item[kFieldMultiplier]);
  entry.nature = static_cast<int>(LeadingInteger(item[kFieldNature]));
  SplitTerminationLine(item[kFieldTermination], entry.terminationLine, entry.terminationSubLine);
  const std::string& numericCode = item[kFieldNumericCode];
  entry.numericCode = !numericCode.empty() && (numericCode[0] == 'N' || numericCode[0] == 'n')
                          ? kNoNumericCode
                          : static_cast<int>(LeadingInteger(numericCode));
  entry.flags = DeriveIncidenceFlags({code, item[kFieldUnit], item[kFieldFgts], item[kFieldInss],
                                      item[kFieldIrrf], item[kFieldDsr], item[kFieldVariable]},
                                     competence);
  const int registerBase = static_cast<int>(LeadingInteger(item[kFieldBase]));
  if (mode == 1) {
    entry.kind = KindFromRegister(item[kFieldKind]);
    entry.baseSelector = registerBase;
  } else if (entry.baseSelector < 1) {
    entry.baseSelector = registerBase;
  }
}

int GetPayItem(ui::Dialog& d, int code, const Date& competence, ReceiptEntry& entry, int mode) {
  PayItemRecord item;
  if (!FindPayItem(d, code, item)) {
    ClearItemFields(entry);
    return 0;
  }
  FillEntryFromItem(item, code, competence, entry, mode);
  return 1;
}

}  // namespace tv
