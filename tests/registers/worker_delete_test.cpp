// Deleting a worker: the health and safety refusal, the registration-number
// interlock, and the cascade, which never reaches another worker's records.
#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "registers/worker_dialog.h"
#include "registers/worker_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::KeyedRecord;
using test::kListTemplate;

// Both workers belong to owner 00001. Field 95 holds the registration number, which starts as
// DELETE and delete.
class WorkerDeleteTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Workers("DELETE", "delete");
  }

  // Rewrites the worker file with the two given registration numbers.
  void Workers(const std::string& first, const std::string& second) {
    const RegisterDef& w = WorkerRegister();
    test::WriteFileBytes(
        kWorkerFile,
        test::BuildRecord(w, {{0, "00001"}, {1, "ANA"}, {66, "00001"}, {95, first}}) +
            test::BuildRecord(w, {{0, "00010"}, {1, "BIA"}, {66, "00001"}, {95, second}}));
  }

  // A two-item list stands for the list a deletion runs from. confirm queues a yes for the
  // question, and n is both the current record and the list index.
  bool Delete(long n, bool confirm) {
    ui::Dialog& list = MakeDialog(kListTemplate);
    ui::AddItem(list, 400, "a");
    ui::AddItem(list, 400, "b");
    if (confirm) backend_.QueueAnswer(ui::kAnswerYes);
    s_.currentRecord = n;
    return DeleteWorker(list, s_, static_cast<int>(n));
  }

  // Collects the last byte of each L-byte record, where the deletion mark lives, and skips a
  // trailing partial record. Two 2000-byte records with the first deleted give + and a space.
  static std::string Marks(const std::string& file, int L) {
    const std::string bytes = test::FileBytes(file);
    std::string marks;
    for (size_t end = static_cast<size_t>(L); end <= bytes.size(); end += static_cast<size_t>(L))
      marks += bytes[end - 1];
    return marks;
  }

  Session s_;
};

// A health record in the 2023 file blocks the first worker, and nothing is marked. The second
// worker has no health record and is deleted.
TEST_F(WorkerDeleteTest, HealthRecordOfAnyYearRefuses) {
  ASSERT_TRUE(sys::MakeFolder("R63"));
  test::WriteFileBytes("R63/F632023.DAT", KeyedRecord(652, 0, "11000001"));
  EXPECT_FALSE(Delete(0, false));
  EXPECT_EQ(
      LastBoxText(),
      "Para excluir este trabalhador é preciso excluir as condições ambientais do trabalho, exames "
      "médicos, exames toxicológicos e acidentes de trabalho.");
  EXPECT_EQ(Marks(kWorkerFile, 2000), "  ");
  EXPECT_TRUE(Delete(1, true)) << "the other worker has none";
}

// 123 is refused with the security message. The second worker's Delete, in mixed case, passes, so
// the word is compared without regard to case.
TEST_F(WorkerDeleteTest, RegistrationNumberMustReadDelete) {
  Workers("123", "Delete");
  EXPECT_FALSE(Delete(0, false));
  EXPECT_EQ(
      LastBoxText(),
      "Medida de segurança para liberar a exclusão:\n\nAbra o cadastro do trabalhador e informe a "
      "matrícula DELETE.");
  EXPECT_TRUE(Delete(1, true));
  EXPECT_EQ(Marks(kWorkerFile, 2000), " +");
}

// Each file holds records of both workers, keyed by code at an offset set by the file. Only worker
// 0's records are marked, in whatever order they appear.
TEST_F(WorkerDeleteTest, CascadeTakesOnlyTheWorkersOwnRecords) {
  test::WriteFileBytes("F13R1.DAT",
                       KeyedRecord(1000, 502, "00001") + KeyedRecord(1000, 502, "00010"));
  test::WriteFileBytes("F21R1.DAT",
                       KeyedRecord(500, 0, "10000001") + KeyedRecord(500, 0, "10000010"));
  test::WriteFileBytes("F39.DAT",
                       KeyedRecord(500, 0, "42000001") + KeyedRecord(500, 0, "42100001") +
                           KeyedRecord(500, 0, "11100001") + KeyedRecord(500, 0, "42000010"));
  test::WriteFileBytes("F03R0.DAT", KeyedRecord(455, 0, "00010") + KeyedRecord(455, 0, "00001"));
  ASSERT_TRUE(sys::MakeFolder("R61") && sys::MakeFolder("R62") && sys::MakeFolder("X01") &&
              sys::MakeFolder("X01/16"));
  // Builds a 701-byte monthly record with a tag at offset 20, so records can be told apart after
  // compaction.
  auto monthly = [](const std::string& key, const std::string& tag) {
    return KeyedRecord(701, 0, key).replace(20, tag.size(), tag);
  };
  test::WriteFileBytes("R61/202503.DAT",
                       monthly("00001", "A") + monthly("00010", "B") + monthly("00001", "C"));
  test::WriteFileBytes("R62/F622025.DAT",
                       KeyedRecord(850, 0, "00010") + KeyedRecord(850, 0, "00001"));
  test::WriteFileBytes("X01/16/00001.jpg", "picture");
  test::WriteFileBytes("X01/16/00010.jpg", "picture");

  // Deletes ANA, record 0, with the question confirmed.
  ASSERT_TRUE(Delete(0, true));

  EXPECT_EQ(Marks(kWorkerFile, 2000), "+ ");
  EXPECT_EQ(Marks("F13R1.DAT", 1000), "+ ");
  EXPECT_EQ(Marks("F21R1.DAT", 500), "+ ");
  EXPECT_EQ(Marks("F03R0.DAT", 455), " +");
  EXPECT_EQ(Marks("F39.DAT", 500), "++  ") << "internships and additional links only";
  EXPECT_EQ(test::FileBytes("R61/202503.DAT"), monthly("00010", "B")) << "compacted away";
  EXPECT_EQ(Marks("R62/F622025.DAT", 850), " +");
  // ANA's picture file is removed and BIA's is kept.
  EXPECT_FALSE(sys::ListFolder("X01/16", "00001.*").size());
  EXPECT_EQ(sys::ListFolder("X01/16", "00010.*").size(), 1u);
}

}  // namespace
}  // namespace tv
