// Two workstations on one data folder: one generates the month's receipts
// again and again while the other saves one of those receipts (as a vacation
// spread into it does). Every receipt the second saved must still be in the
// file at the end, and every record whole.
#include <gtest/gtest.h>

#include <fstream>

#include "payroll/entry_list.h"
#include "payroll/generator/generate_receipts.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt/save_receipt.h"
#include "payroll/receipt_opening.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "store/data_folder.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/generator_folder.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/payroll/worker_register_records.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/processes.h"

namespace tv {
namespace {

const Date kMarch = test::Competence(2025, 3);
constexpr int kWorkers = 30;
constexpr int kRuns = 12;
constexpr int kSaves = 60;
constexpr int kEditedItem = 150;
constexpr long kEditedWorker = kWorkers - 1;  // generated last: the longest exposed

int GeneratingStation() {
  GeneratorInput in;
  in.competence = kMarch;
  in.paymentDate = {5, 4, 2025};
  in.employers = {{0, "00001"}};
  in.existing = kKeepExisting;
  for (int run = 0; run < kRuns; ++run)
    if (GenerateReceipts(nullptr, in, nullptr).refused) return 1;
  return 0;
}

// Saves amounts 1 to kSaves of one item on the edited worker's receipt, each
// opened afresh; a save refused because the receipt changed is done again.
int EditingStation() {
  const PayItemCatalog items = LoadPayItemCatalog();
  for (int amount = 1; amount <= kSaves; ++amount) {
    SaveOutcome outcome = SaveOutcome::kChangedElsewhere;
    for (int attempt = 0; attempt < 100 && outcome == SaveOutcome::kChangedElsewhere; ++attempt) {
      ReceiptModel m;
      m.items = &items;
      ReceiptHistory history;
      if (!LoadReceiptHistory(nullptr, history, HistoryCompetences(kMarch))) return 2;
      m.history = &history;
      OpenedReceipt opened;
      if (!OpenReceipt(nullptr, m, 0, kEditedWorker, kMarch, kFinalReceipt, opened)) return 3;
      if (m.paymentDate.Empty()) m.paymentDate = {5, 4, 2025};
      AddEntry(m, kRegisterKind, kEditedItem, "", amount, 0);
      SaveReceiptOptions options;
      options.interactive = false;
      options.announce = false;
      outcome = SaveReceipt(nullptr, m, options);
    }
    if (outcome != SaveOutcome::kSaved) return 4;
  }
  return 0;
}

class ReceiptSharingTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::string workers;
    for (int w = 1; w <= kWorkers; ++w) {
      char code[8];
      std::snprintf(code, sizeof code, "%05d", w);
      workers += test::SalariedWorkerRecord(code, "00001", 1500 + w, "01/01/2020");
    }
    test::MakeGeneratorFolder(workers);
  }
};

TEST_F(ReceiptSharingTest, GenerationNeverWritesOverAReceiptSavedElsewhere) {
  EXPECT_EQ(test::RunTogether({GeneratingStation, EditingStation}), (std::vector<int>{0, 0}));
  const std::string bytes = test::ReadBytes(ReceiptFileName(kMarch));
  EXPECT_EQ(bytes.size(), static_cast<size_t>(kWorkers) * kReceiptRecordLength);
  ReceiptHistory history;
  ASSERT_TRUE(LoadReceiptHistory(nullptr, history, {kMarch}));
  const StoredReceipt* edited = history.Find(kMarch, "00030", kFinalReceipt);
  ASSERT_NE(edited, nullptr);
  double amount = 0;
  for (const ReceiptEntry& e : edited->entries)
    if (e.code == kEditedItem) amount = e.amount;
  EXPECT_DOUBLE_EQ(amount, kSaves) << "a save of the other workstation was written over";
}

}  // namespace
}  // namespace tv
