#include "payroll/stored_entries.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/utf8.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr size_t kReferenceWidth = kEntryReferenceChars;
constexpr size_t kAmountWidth = 14;
constexpr double kMinEntryAmount = -9999999999.99;  // 14 characters with the sign
constexpr size_t kBlockAmountChars = 18;
constexpr size_t kMarkOffset = 10;  // blank, or "P" for an entry marked partial
constexpr char kPartialMark = 'P';

std::string StoredEntry(const ReceiptEntry& e) {
  char head[8];
  std::snprintf(head, sizeof head, "%d%03d", std::clamp(e.kind, 0, 3) + 1,
                std::clamp(e.code, 0, 999));
  const double amount = std::clamp(Round2(e.amount), kMinEntryAmount, kMaxEntryAmount);
  return head + ui::LeftIn(ui::CharSlice(e.reference, 0, kReferenceWidth), kReferenceWidth) +
         (e.partial ? kPartialMark : ' ') + ui::LeftIn(FixedText(amount, 2), kAmountWidth);
}

ReceiptEntry ParseStoredEntry(const std::string& text) {
  ReceiptEntry e;
  const char kind = text.empty() ? '1' : text[0];
  e.kind = kind >= '1' && kind <= '4' ? kind - '1' : kEarning;
  e.code = static_cast<int>(LeadingInteger(ui::CharSlice(text, 1, 3)));
  e.reference = Trim(ui::CharSlice(text, 4, kReferenceWidth));
  e.partial = ui::CharSlice(text, kMarkOffset, 1) == std::string(1, kPartialMark);
  e.amount = ParseNumber(Trim(ui::CharSlice(text, 11, kAmountWidth)));
  return e;
}

}  // namespace

std::string WriteEntries(const EntryBlock& block) {
  std::string text = ui::LeftIn(ui::CharSlice(FormatNumber(block.baseAmount, 2), 0, kBlockAmountChars),
                            kBlockAmountLength);
  for (int i = 0; i < kMaxEntries; ++i) {
    const bool used = static_cast<size_t>(i) < block.entries.size();
    text += StoredEntry(used ? block.entries[static_cast<size_t>(i)] : ReceiptEntry{});
  }
  return text + " ";
}

EntryBlock ReadEntries(const std::string& record, size_t offset) {
  EntryBlock block;
  block.baseAmount = ParseNumber(Trim(ui::CharSlice(record, offset, kBlockAmountLength)));
  for (int i = 0; i < kMaxEntries; ++i) {
    const size_t at = offset + kBlockAmountLength + static_cast<size_t>(i) * kStoredEntryLength;
    ReceiptEntry e = ParseStoredEntry(ui::CharSlice(record, at, kStoredEntryLength));
    if (e.code < 1) break;
    block.entries.push_back(std::move(e));
  }
  return block;
}

}  // namespace tv
