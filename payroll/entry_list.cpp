#include "payroll/entry_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "payroll/pay_item_codes.h"
#include "payroll/pay_item_list.h"
#include "payroll/stored_entries.h"
#include "platform/ui/utf8.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr char kKindChars[] = "+-AB";
constexpr size_t kDescriptionChars = 30;
constexpr size_t kAmountChars = 14;

// Two decimals with a comma; without the thousands points when they would
// not fit in the 14 characters of the column.
std::string AmountText(double amount) {
  std::string text = FormatNumber(amount, 2);
  if (text.size() <= kAmountChars) return text;
  text = FixedText(Round2(amount), 2);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

int LineCode(const std::string& line) {
  return static_cast<int>(LeadingInteger(ui::CharSlice(line, 1, 3)));
}

std::string LineReference(const std::string& line) {
  return Trim(ui::CharSlice(line, 36, kEntryReferenceChars));
}

}  // namespace

std::string EntryLine(const ReceiptEntry& e) {
  char head[8];
  std::snprintf(head, sizeof head, "%c%03d ", kKindChars[std::clamp(e.kind, 0, 3)],
                std::clamp(e.code, 0, 999));
  return head + ui::LeftIn(ui::CharSlice(e.description, 0, kDescriptionChars), 31) +
         ui::RightIn(ui::CharSlice(e.reference, 0, kEntryReferenceChars), kEntryReferenceChars) +
         ui::RightIn(AmountText(e.amount), kAmountChars) + "   " + std::to_string(e.baseSelector);
}

ReceiptEntry ParseEntryLine(const std::string& line) {
  ReceiptEntry e;
  const char* kind = line.empty() ? nullptr : std::strchr(kKindChars, line[0]);
  e.kind = kind && *kind ? static_cast<int>(kind - kKindChars) : kEarning;
  e.code = LineCode(line);
  e.description = TrimRight(ui::CharSlice(line, 5, kDescriptionChars));
  e.reference = LineReference(line);
  e.amount = ParseNumber(Trim(ui::CharSlice(line, 42, kAmountChars)));
  e.baseSelector = static_cast<int>(LeadingInteger(ui::CharSlice(line, 59, std::string::npos)));
  return e;
}

bool AddEntry(ui::Dialog& d, int list, int kind, int code, const std::string& reference,
              double amount, int baseSelector) {
  ReceiptEntry e;
  e.code = code;
  e.reference = Trim(ui::CharSlice(reference, 0, kEntryReferenceChars));
  e.amount = Round2(amount);
  e.baseSelector = baseSelector;
  if (e.amount > kMaxEntryAmount) {
    ui::MessageBox(&d, "O valor ultrapassa o limite de um lançamento (99.999.999.999,99).",
                   "Lançamento", ui::kIconError);
    return false;
  }
  for (int i = ui::ItemCount(d, list) - 1; i >= 0; --i) {
    const std::string line = ui::ItemText(d, list, i);
    if (LineCode(line) == code && (code != kLoanItem || LineReference(line) == e.reference)) {
      ui::DeleteItem(d, list, i);
    }
  }
  if (e.amount <= 0) return false;
  PayItemRecord item;
  const bool known = FindPayItem(d, code, item);
  e.description = known ? item[kFieldDescription] : "";
  e.kind = kind != kRegisterKind ? kind : known ? KindFromRegister(item[kFieldKind]) : kEarning;
  return ui::AddItem(d, list, EntryLine(e)) >= 0;
}

void RemoveEntry(ui::Dialog& d, int list, int code) {
  for (int i = 0; i < ui::ItemCount(d, list); ++i) {
    if (LineCode(ui::ItemText(d, list, i)) != code) continue;
    ui::DeleteItem(d, list, i);
    if (code != kLoanItem) return;
    --i;
  }
}

double EntryAmount(const ui::Dialog& d, int list, int code) {
  for (int i = 0; i < ui::ItemCount(d, list); ++i) {
    const std::string line = ui::ItemText(d, list, i);
    if (LineCode(line) == code) return ParseEntryLine(line).amount;
  }
  return 0;
}

std::vector<ReceiptEntry> ListEntries(const ui::Dialog& d, int list) {
  std::vector<ReceiptEntry> entries;
  for (int i = 0; i < ui::ItemCount(d, list); ++i)
    entries.push_back(ParseEntryLine(ui::ItemText(d, list, i)));
  return entries;
}

bool CheckEntryLimit(ui::Dialog& d, int list) {
  if (ui::ItemCount(d, list) <= kMaxEntries) return true;
  ui::MessageBox(&d, "O limite de lançamentos é de 24 rubricas.", "TestFileVD", ui::kIconError);
  return false;
}

bool DeleteChosenEntry(ui::Dialog& d, int list) {
  const int current = ui::CurrentItem(d, list);
  if (current < 0) {
    ui::MessageBox(&d, "Clique em uma rubrica e depois em Excluir.", "Excluir", ui::kIconError);
    return false;
  }
  ui::DeleteItem(d, list, current);
  return true;
}

}  // namespace tv
