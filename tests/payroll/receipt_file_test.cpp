/*
 * Checks the receipt file of one competence. The file holds 701-byte records that ReceiptRecord
 * builds and ParseReceiptRecord reads back. A worker and a receipt type share one record: a save
 * replaces it or appends it, and a save that carries a snapshot is refused when the record no
 * longer matches it. The tests also cover two processes writing at once, a file whose size is not
 * a whole number of records, and loading the history. Each test reads the file's raw bytes, and
 * Output() must hold only the messages the test expects.
 */
#include "payroll/receipt/receipt_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "payroll/receipt_type_rules.h"
#include "store/data_folder.h"
#include "store/field_text.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/entry_builder.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/processes.h"

namespace tv {
namespace {

using test::Competence;
using test::StoredEntry;

// Builds a receipt paid on 05/04/2025 with one earning of the whole salary (reference "30") and
// deduction 500 of 113.85 (reference "7,5"). Only the worker, type and salary vary between tests.
StoredReceipt Receipt(const std::string& worker, int type, double salary) {
  StoredReceipt r;
  r.workerKey = worker;
  r.type = type;
  r.paymentDate = {5, 4, 2025};
  r.baseSalary = salary;
  r.entries = {StoredEntry(kEarning, 1, "30", salary), StoredEntry(kDeduction, 500, "7,5", 113.85)};
  return r;
}

// Binary mode keeps the byte count equal to the record bytes. A file that cannot be opened yields
// an empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReceiptFileTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    MakePeriodFolders();
  }
  const Date march_ = Competence(2025, 3);
};

TEST_F(ReceiptFileTest, RecordLayoutAndReadBack) {
  // Month 13, the thirteenth salary, is written as two digits after the year, just like an
  // ordinary month.
  EXPECT_EQ(ReceiptFileName(Competence(2025, 13)), "R61/202513.DAT");
  const std::string record = ReceiptRecord(Receipt("00001", kSalaryAdvanceReceipt, 1518));
  // Fields sit at fixed offsets. Worker and type fill the first 20 bytes, the date takes 20 to 29,
  // and bytes 30 to 80 are blank. The salary takes 81 to 99 in the "1.518,00" style. Entries
  // follow from byte 100 in 25-byte slots, with their amount written with a dot.
  ASSERT_EQ(record.size(), 701u);
  EXPECT_EQ(record.substr(0, 30), "00001     02        05/04/2025");
  EXPECT_EQ(record.substr(30, 51), std::string(51, ' '));
  EXPECT_EQ(record.substr(81, 19), "1.518,00           ");
  EXPECT_EQ(record.substr(100, 25), "100130     1518.00       ");
  // The last byte is blank on a live record.
  EXPECT_EQ(record.back(), ' ');

  StoredReceipt back;
  ASSERT_TRUE(ParseReceiptRecord(record.data(), back));
  EXPECT_EQ(back.workerKey, "00001");
  EXPECT_EQ(back.type, kSalaryAdvanceReceipt);
  EXPECT_EQ(back.paymentDate, (Date{5, 4, 2025}));
  EXPECT_DOUBLE_EQ(back.baseSalary, 1518);
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[1].code, 500);
  EXPECT_EQ(back.entries[1].kind, kDeduction);
  EXPECT_DOUBLE_EQ(back.entries[1].amount, 113.85);

  std::string deleted = record;
  // A '+' in that last byte marks the record deleted, and the parse refuses it.
  deleted.back() = '+';
  EXPECT_FALSE(ParseReceiptRecord(deleted.data(), back));
}

TEST_F(ReceiptFileTest, SavingReplacesTheSameKeyAndAppendsANewOne) {
  ASSERT_TRUE(WriteReceipt(nullptr, march_, Receipt("00001", kFinalReceipt, 1000)));
  ASSERT_TRUE(WriteReceipt(nullptr, march_, Receipt("00002", kFinalReceipt, 2000)));
  ASSERT_TRUE(WriteReceipt(nullptr, march_, Receipt("00001", kSalaryAdvanceReceipt, 3000)));
  ASSERT_TRUE(WriteReceipt(nullptr, march_, Receipt("00001", kFinalReceipt, 4000)));
  // Four saves leave three records. The second save of worker 00001 as a final receipt replaces
  // the first one in place, while the advance receipt for the same worker is a separate record.
  EXPECT_EQ(FileBytes("R61/202503.DAT").size(), 3u * 701);

  StoredReceipt r;
  bool found = false;
  ASSERT_TRUE(ReadReceipt(nullptr, march_, "00001", kFinalReceipt, r, found));
  ASSERT_TRUE(found);
  EXPECT_DOUBLE_EQ(r.baseSalary, 4000);
  ASSERT_TRUE(ReadReceipt(nullptr, march_, "00002", kFinalReceipt, r, found));
  EXPECT_DOUBLE_EQ(r.baseSalary, 2000);
  ASSERT_TRUE(ReadReceipt(nullptr, march_, "00003", kFinalReceipt, r, found));
  EXPECT_FALSE(found);
  EXPECT_EQ(Output(), "");
}

// Accented references are one byte each in the file: the record keeps its
// 701 bytes and the next record its place.
TEST_F(ReceiptFileTest, AccentedTextKeepsTheRecordLength) {
  StoredReceipt accented = Receipt("00001", kFinalReceipt, 1000);
  accented.entries.push_back(StoredEntry(kEarning, 50, "Açú", 250));
  accented.entries.push_back(StoredEntry(kEarning, 150, "ção€", 10));
  ASSERT_TRUE(WriteReceipt(nullptr, march_, accented));
  ASSERT_TRUE(WriteReceipt(nullptr, march_, Receipt("00002", kFinalReceipt, 2000)));
  ASSERT_TRUE(WriteReceipt(nullptr, march_, accented));  // the rewrite too
  const std::string bytes = FileBytes("R61/202503.DAT");
  ASSERT_EQ(bytes.size(), 2u * 701);
  EXPECT_EQ(bytes.substr(701, 5), "00002");
  // Offset 81 + 19 + 2 × 25 = 150 is the third entry's slot. Its reference is written one Latin-1
  // byte per accented letter and padded with blanks.
  EXPECT_EQ(bytes.substr(81 + 19 + 2 * 25, 10), "1050A\xE7\xFA   ");
  StoredReceipt r;
  bool found = false;
  ASSERT_TRUE(ReadReceipt(nullptr, march_, "00001", kFinalReceipt, r, found));
  ASSERT_TRUE(found);
  ASSERT_EQ(r.entries.size(), 4u);
  EXPECT_EQ(r.entries[2].reference, "Açú");
  // The euro sign has no Latin-1 byte, so it is stored and read back as '?'.
  EXPECT_EQ(r.entries[3].reference, "ção?");  // beyond Latin-1
  EXPECT_EQ(Output(), "");
}

// A save with the snapshot of the receipt as it was opened writes only while
// the file still holds it: a receipt saved, added or removed by another
// workstation meanwhile is left as that workstation saved it.
TEST_F(ReceiptFileTest, SaveRefusedWhenTheReceiptChangedSinceItWasOpened) {
  const StoredReceipt opened = Receipt("00001", kFinalReceipt, 1000);
  const StoredReceipt mine = Receipt("00001", kFinalReceipt, 1111);
  StoredReceipt elsewhere = opened;
  elsewhere.entries.push_back(StoredEntry(kEarning, 356, "30", 500));

  // saved elsewhere after it was opened
  ASSERT_TRUE(WriteReceipt(nullptr, march_, elsewhere));
  // The snapshot lacks the entry added elsewhere, so the save is refused and the record saved
  // elsewhere stays in the file.
  EXPECT_EQ(WriteReceipt(nullptr, march_, mine, ReceiptSnapshot(&opened)),
            ReceiptWrite::kChangedElsewhere);
  const std::string kept = FileBytes("R61/202503.DAT");
  // The file holds the record after CleanFieldText, not the raw ReceiptRecord output.
  EXPECT_EQ(kept.substr(0, 701), CleanFieldText(ReceiptRecord(elsewhere)));
  // opened as it is now: written
  EXPECT_EQ(WriteReceipt(nullptr, march_, mine, ReceiptSnapshot(&elsewhere)),
            ReceiptWrite::kWritten);
  EXPECT_EQ(FileBytes("R61/202503.DAT"), CleanFieldText(ReceiptRecord(mine)));
  // opened when there was none, added elsewhere meanwhile
  EXPECT_EQ(WriteReceipt(nullptr, march_, Receipt("00001", kFinalReceipt, 5), ReceiptSnapshot(nullptr)),
            ReceiptWrite::kChangedElsewhere);
  // opened from the file, removed from it meanwhile
  ASSERT_TRUE(WriteReceipt(nullptr, march_, Receipt("00002", kFinalReceipt, 2)));
  // The snapshot says the record existed, but there is no 00003 in the file. The save is refused,
  // and only 00001 and 00002 remain.
  EXPECT_EQ(WriteReceipt(nullptr, march_, Receipt("00003", kFinalReceipt, 3), ReceiptSnapshot(&opened)),
            ReceiptWrite::kChangedElsewhere);
  EXPECT_EQ(FileBytes("R61/202503.DAT").size(), 2u * 701);
  EXPECT_EQ(Output(), "");
}

// Two workstations generating the same competence at once: each receipt is
// stored once, whichever saved it last.
TEST_F(ReceiptFileTest, TwoWritersAddingTheSameReceiptsStoreEachOnce) {
  // Both processes write the same 300 keys, with salaries 1000 and 1001, so every key is written
  // by both.
  constexpr int kReceipts = 300;
  auto writer = [this](int w) {
    return [this, w] {
      ReceiptFileWriter writer(march_);
      for (int n = 1; n <= kReceipts; ++n)
        if (writer.Write(nullptr, Receipt(std::to_string(n), kFinalReceipt, 1000 + w)) !=
            ReceiptWrite::kWritten)
          return 1;
      return 0;
    };
  };
  EXPECT_EQ(test::RunTogether({writer(0), writer(1)}), (std::vector<int>{0, 0}));
  const std::string bytes = FileBytes("R61/202503.DAT");
  // A size that is a multiple of 701 shows that no record was torn by the interleaving.
  ASSERT_EQ(bytes.size() % 701, 0u);
  std::set<std::string> keys;
  // The first 12 bytes are the worker and type fields, so a repeated prefix would be a receipt
  // stored twice.
  for (size_t at = 0; at < bytes.size(); at += 701)
    EXPECT_TRUE(keys.insert(bytes.substr(at, 12)).second)
        << "stored twice: " << bytes.substr(at, 12);
  EXPECT_EQ(keys.size(), static_cast<size_t>(kReceipts));
}

// A torn file is neither completed nor extended, and no receipt is read
// from it as if it were whole.
TEST_F(ReceiptFileTest, FileThatIsNotAWholeNumberOfRecordsIsRefused) {
  ASSERT_TRUE(WriteReceipt(nullptr, march_, Receipt("00001", kFinalReceipt, 1000)));
  { std::ofstream("R61/202503.DAT", std::ios::binary | std::ios::app) << "00002"; }
  const std::string before = FileBytes("R61/202503.DAT");
  const std::string message =
      "[Recibo] O arquivo de recibos R61/202503.DAT está danificado: seu tamanho (706 bytes) não "
      "é um múltiplo de 701 bytes. -> ok\n";

  // The write, the read and the history load each refuse the file and each show the message once,
  // hence the message three times at the end. The file bytes stay unchanged.
  EXPECT_FALSE(WriteReceipt(nullptr, march_, Receipt("00003", kFinalReceipt, 1)));
  EXPECT_EQ(FileBytes("R61/202503.DAT"), before);
  StoredReceipt r;
  // found starts true to prove that the failed read resets it.
  bool found = true;
  EXPECT_FALSE(ReadReceipt(nullptr, march_, "00001", kFinalReceipt, r, found));
  EXPECT_FALSE(found);
  ReceiptHistory history;
  EXPECT_FALSE(LoadReceiptHistory(nullptr, history, {march_}));
  EXPECT_FALSE(history.Loaded(march_));
  EXPECT_EQ(Output(), message + message + message);
}

TEST_F(ReceiptFileTest, HistoryLoadsTheYearTheThirteenthAndTheYearBefore) {
  // The history of March 2025 covers 25 competences: month 13 of 2025 sits at index 12 and
  // December 2024 at index 24.
  const std::vector<Date> months = HistoryCompetences(march_);
  ASSERT_EQ(months.size(), 25u);
  EXPECT_EQ(months[12], Competence(2025, 13));
  EXPECT_EQ(months[24], Competence(2024, 12));

  ASSERT_TRUE(WriteReceipt(nullptr, Competence(2024, 12), Receipt("00001", kFinalReceipt, 900)));
  ASSERT_TRUE(WriteReceipt(nullptr, Competence(2025, 13), Receipt("00001", kFinalReceipt, 1300)));
  ASSERT_TRUE(WriteReceipt(nullptr, Competence(2025, 2), Receipt("00002", kFinalReceipt, 200)));
  ReceiptHistory history;
  ASSERT_TRUE(LoadReceiptHistory(nullptr, history, months));
  for (const Date& c : months) EXPECT_TRUE(history.Loaded(c));
  ASSERT_NE(history.Find(Competence(2024, 12), "00001", kFinalReceipt), nullptr);
  EXPECT_DOUBLE_EQ(history.Find(Competence(2025, 13), "00001", kFinalReceipt)->baseSalary, 1300);
  // Find matches competence, worker and type together. A receipt of another worker, or of another
  // type, gives nullptr.
  EXPECT_EQ(history.Find(Competence(2025, 2), "00001", kFinalReceipt), nullptr);
  EXPECT_EQ(history.Find(Competence(2025, 2), "00002", kSalaryAdvanceReceipt), nullptr);
}

}  // namespace
}  // namespace tv
