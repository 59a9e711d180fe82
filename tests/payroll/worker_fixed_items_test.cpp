// The worker's fixed pay items: read from and written to the entry block at
// the end of the worker record, at most 24 of them.
#include "payroll/worker_fixed_items.h"

#include "payroll/pay_item_register.h"
#include "payroll/stored_entries.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "store/option_texts.h"
#include "tests/payroll/file_bytes.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

class WorkerFixedItemsTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
    test::CopyShipped("F31R0.DA2", kPayItemFile);
    test::WriteFileBytes(kEmployerFile, test::BuildRecord(EmployerRegister(), {{0, "00001"}}));
  }

  // A worker whose block holds `count` entries of codes 101, 102, ...
  void WriteWorker(int count) {
    EntryBlock block;
    block.baseAmount = 1500;
    for (int i = 0; i < count; ++i) {
      ReceiptEntry e;
      e.code = 101 + i;
      e.amount = 10 + i;
      block.entries.push_back(e);
    }
    const std::string text = WriteEntries(block);
    test::WriteFileBytes(kWorkerFile,
                         test::BuildRecord(WorkerRegister(), {{0, "00001"},
                                                              {1, "ANA"},
                                                              {66, "00001"},
                                                              {113, "1"},
                                                              {114, text.substr(0, 18)},
                                                              {115, text.substr(18, 601)}}));
  }

  std::string Block() {
    return test::FileBytes(kWorkerFile).substr(kWorkerEntryBlockOffset, kEntryBlockLength - 1);
  }

  void Run(const std::string& script) {
    s_.dialogMode = kModeOpen;
    s_.currentRecord = 0;
    Script(script);
    OpenWorkerWithFixedItems(nullptr, s_);
    EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  }

  Session s_;
};

TEST_F(WorkerFixedItemsTest, EntriesTravelThroughTheDialogUnchanged) {
  WriteWorker(3);
  const std::string before = Block();
  Run("click 325\nclick 300\n");
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(Block(), before);
}

TEST_F(WorkerFixedItemsTest, AddedAndRemovedEntriesAreStored) {
  WriteWorker(1);
  Run("click 325\nchoose 411 001\nset 413 1\nset 414 \"1.500,00\"\nclick 415\nchoose 410 "
      "+101\nclick 416\nclick 300\n");
  const EntryBlock block = ReadEntries(Block(), 0);
  ASSERT_EQ(block.entries.size(), 1u);
  EXPECT_EQ(block.entries[0].code, 1);
  EXPECT_EQ(block.entries[0].amount, 1500);
  EXPECT_EQ(block.baseAmount, 1500);
}

TEST_F(WorkerFixedItemsTest, TwentyFifthEntryRefusesTheSave) {
  WriteWorker(24);
  const std::string before = Block();
  Run("click 325\nchoose 411 001\nset 413 1\nset 414 \"1.500,00\"\nclick 415\nclick 300\n");
  EXPECT_EQ(Output(), "[TestFileVD] O limite de lançamentos é de 24 rubricas. -> ok\n");
  EXPECT_EQ(Block(), before);
}

}  // namespace
}  // namespace tv
