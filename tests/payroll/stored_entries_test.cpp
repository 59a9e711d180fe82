#include "payroll/stored_entries.h"

#include <gtest/gtest.h>

#include "platform/ui/utf8.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

ReceiptEntry Entry(int kind, int code, const std::string& reference, double amount) {
  ReceiptEntry e;
  e.kind = kind;
  e.code = code;
  e.reference = reference;
  e.amount = amount;
  e.baseSelector = 10;
  return e;
}

EntryBlock ThreeEntries() {
  return {1234.5,
          {Entry(kEarning, 1, "30", 1500), Entry(kDeduction, 500, "7,5", 112.5),
           Entry(kInformative, 950, "", 120)}};
}

TEST(StoredEntries, BlockLayout) {
  const std::string text = WriteEntries(ThreeEntries());
  ASSERT_EQ(text.size(), kEntryBlockLength);
  EXPECT_EQ(text.substr(0, 19), "1.234,50           ");
  EXPECT_EQ(text.substr(19, 25), "100130     1500.00       ");
  EXPECT_EQ(text.substr(44, 25), "25007,5    112.50        ");
  EXPECT_EQ(text.substr(69, 25), "3950       120.00        ");
  const std::string empty = "1000       0.00          ";
  for (size_t slot = 3; slot < kMaxEntries; ++slot)
    EXPECT_EQ(text.substr(19 + slot * 25, 25), empty) << slot;
  EXPECT_EQ(text.back(), ' ');
}

TEST(StoredEntries, ThreeEntriesReadBackAsThree) {
  const std::string prefix(81, 'x');  // the receipt record's fields before the block
  const EntryBlock block = ReadEntries(prefix + WriteEntries(ThreeEntries()), prefix.size());
  EXPECT_DOUBLE_EQ(block.baseAmount, 1234.5);
  ASSERT_EQ(block.entries.size(), 3u);
  const EntryBlock expected = ThreeEntries();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(block.entries[i].kind, expected.entries[i].kind);
    EXPECT_EQ(block.entries[i].code, expected.entries[i].code);
    EXPECT_EQ(block.entries[i].reference, expected.entries[i].reference);
    EXPECT_DOUBLE_EQ(block.entries[i].amount, expected.entries[i].amount);
    EXPECT_EQ(block.entries[i].baseSelector, 0) << "the base selector is not stored";
  }
}

TEST(StoredEntries, AtMostTwentyFourEntriesAreStored) {
  EntryBlock block;
  for (int code = 1; code <= 30; ++code) block.entries.push_back(Entry(kEarning, code, "", code));
  const std::string text = WriteEntries(block);
  EXPECT_EQ(text.size(), kEntryBlockLength);
  const EntryBlock back = ReadEntries(text, 0);
  ASSERT_EQ(back.entries.size(), 24u);
  EXPECT_EQ(back.entries.back().code, 24);
}

TEST(StoredEntries, ValuesAreKeptWithinTheirColumns) {
  // A reference longer than six characters, a reference in UTF-8, an amount
  // beyond 14 characters: the block keeps its length and the next entry.
  EntryBlock block{1e20, {Entry(kDeduction, 1234, "123456789", 1e15), Entry(kEarning, 2, "çã", 1)}};
  const std::string text = WriteEntries(block);
  EXPECT_EQ(ui::Utf8Length(text), kEntryBlockLength);
  const EntryBlock back = ReadEntries(text, 0);
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[0].code, 999);
  EXPECT_EQ(back.entries[0].reference, "123456");
  EXPECT_DOUBLE_EQ(back.entries[0].amount, kMaxEntryAmount);
  EXPECT_EQ(back.entries[1].reference, "çã");
  EXPECT_DOUBLE_EQ(back.entries[1].amount, 1);
}

TEST(StoredEntries, DamagedBlocksReadWithoutFailing) {
  const std::string full = WriteEntries(ThreeEntries());
  const struct {
    const char* what;
    std::string record;
    size_t offset;
    size_t entries;
  } cases[] = {
      {"trailing blanks removed", TrimRight(full), 0, 3},
      {"cut inside the second entry", full.substr(0, 50), 0, 2},
      {"cut inside the amount field", full.substr(0, 10), 0, 0},
      {"offset past the end", full, 5000, 0},
      {"garbage", std::string(19, '#') + "x-1?abcdefghijklmnopqrstuvwxyz", 0, 0},
      {"garbage amount", std::string(19, ' ') + "2540      ab.cd-..,,    ", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadEntries(c.record, c.offset).entries.size(), c.entries);
  }
}

}  // namespace
}  // namespace tv
