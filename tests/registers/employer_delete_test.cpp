// Deleting an employer: the refusals, the confirmation and the cascade,
// which never reaches the records of another employer sharing the files.
#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "registers/employer_dialog.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::KeyedRecord;
using test::kListTemplate;

// Each test starts from the same three employer records. Index 0 is 00001 and index 2 is 00010,
// which share the CNPJ root 11.222.333 and have field 57 set to "0" and "1". Index 1 is 00002,
// with another root.
class EmployerDeleteTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
    const RegisterDef& e = EmployerRegister();
    // 00001 head office of 11.222.333, 00002 another company, 00010 its branch.
    test::WriteFileBytes(
        kEmployerFile,
        test::BuildRecord(e, {{0, "00001"}, {1, "MATRIZ"}, {16, "11.222.333/0001-81"}, {57, "0"}}) +
            test::BuildRecord(e,
                              {{0, "00002"}, {1, "OUTRA"}, {16, "12.345.678/0001-95"}, {57, "0"}}) +
            test::BuildRecord(
                e, {{0, "00010"}, {1, "FILIAL"}, {16, "11.222.333/0002-62"}, {57, "1"}}));
  }

  // Deletes record n from a list of the three employers, answering `answer`
  // to the confirmation ("" when a refusal comes first).
  bool Delete(long n, const std::string& answer) {
    // The list gets three lines, one for each employer record, so the index given to
    // DeleteEmployer has a line to act on.
    ui::Dialog& list = MakeDialog(kListTemplate);
    for (int i = 0; i < 3; ++i) ui::AddItem(list, 400, "line");
    // An answer is queued only when a confirmation is expected. With "" the refusal box comes
    // first, and no yes/no answer is left queued for a later call.
    if (!answer.empty()) backend_.QueueAnswer(answer == "yes" ? ui::kAnswerYes : ui::kAnswerNo);
    s_.currentRecord = n;
    return DeleteEmployer(list, s_, static_cast<int>(n));
  }

  // Mark reads the last byte of record n in a file of fixed L-byte records, which the tests take
  // as the deletion mark ('+' deleted, ' ' kept). For n=1 and L=1000 it reads byte 1999. It
  // returns '?' when the file is shorter than n+1 records.
  static char Mark(const std::string& file, long n, int L) {
    const std::string bytes = test::FileBytes(file);
    return bytes.size() >= static_cast<size_t>((n + 1) * L)
               ? bytes[static_cast<size_t>((n + 1) * L - 1)]
               : '?';
  }

  Session s_;
};

TEST_F(EmployerDeleteTest, HeadOfficeWithBranchesIsRefusedUntilTheBranchGoes) {
  // The head office at index 0 is refused while its branch at index 2 is live. Once the branch is
  // deleted, the same call goes through.
  EXPECT_FALSE(Delete(0, ""));
  EXPECT_EQ(LastBoxText(), "Para excluir o empregador matriz é preciso excluir as suas filiais.");
  EXPECT_EQ(Mark(kEmployerFile, 0, 1000), ' ');
  EXPECT_TRUE(Delete(2, "yes"));
  EXPECT_TRUE(Delete(0, "yes"));
  EXPECT_EQ(Mark(kEmployerFile, 0, 1000), '+');
}

TEST_F(EmployerDeleteTest, EmployerWithWorkersIsRefused) {
  // A worker whose field 66 holds 00002 ties that worker to the employer at index 1.
  test::WriteFileBytes(kWorkerFile,
                       test::BuildRecord(WorkerRegister(), {{0, "00001"}, {66, "00002"}}));
  EXPECT_FALSE(Delete(1, ""));
  EXPECT_EQ(LastBoxText(), "Para excluir este empregador é preciso excluir os seus trabalhadores.");
  EXPECT_EQ(Mark(kEmployerFile, 1, 1000), ' ');
}

TEST_F(EmployerDeleteTest, ConfirmationShowsCodeAndNameAndNoKeepsIt) {
  EXPECT_FALSE(Delete(1, "no"));
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().caption, "Confirmar Exclusão");
  // The confirmation text is the code, six spaces and the name. Answering no returns false and
  // leaves the mark blank.
  EXPECT_EQ(LastBoxText(), "00002      OUTRA");
  EXPECT_EQ(Mark(kEmployerFile, 1, 1000), ' ');
}

TEST_F(EmployerDeleteTest, CascadeTakesOnlyTheEmployersOwnRecords) {
  // Employers 00002 and 00010 share every file; keys are compared whole.
  auto two = [](int L, int offset, const std::string& mine, const std::string& theirs) {
    // The first record of each pair carries the key of 00002, the employer being deleted. The
    // second carries the key of 00010, whose code ends in the same digits.
    return KeyedRecord(L, offset, mine) + KeyedRecord(L, offset, theirs);
  };
  test::WriteFileBytes("F07R0.DAT", two(809, 502, "00002", "00010"));
  test::WriteFileBytes("F35R0.DAT", two(250, 52, "00002", "00010"));
  test::WriteFileBytes("F36R0.DAT", two(250, 52, "00002", "00010"));
  test::WriteFileBytes("F37.DAT", KeyedRecord(400, 0, "00002     PLACE") +
                                      KeyedRecord(400, 0, "00010     PLACE") +
                                      KeyedRecord(400, 0, "00002     OTHER"));
  // This file keys employers with six characters, so the codes are zero-padded to "000002" and
  // "000010".
  test::WriteFileBytes("F04R0.DAT", two(950, 938, "000002", "000010"));
  // Each record starts with a three-digit kind followed by the owner code. The first five belong
  // to 00002 with different kinds, and the last belongs to 00010.
  test::WriteFileBytes("F39.DAT",
                       KeyedRecord(500, 0, "11100002") + KeyedRecord(500, 0, "20000002") +
                           KeyedRecord(500, 0, "20100002") + KeyedRecord(500, 0, "25000002") +
                           KeyedRecord(500, 0, "42000002") + KeyedRecord(500, 0, "25000010"));
  ASSERT_TRUE(sys::MakeFolder("R27"));
  test::WriteFileBytes("R27/F272024.DAT", two(300, 0, "00002", "00010"));
  // Here the order is swapped, so the deleted record is the second one. This shows that records
  // are matched by key, not by position.
  test::WriteFileBytes("R27/F272025.DAT", two(300, 0, "00010", "00002"));

  ASSERT_TRUE(Delete(1, "yes"));

  for (const char* f : {"F07R0.DAT", "F35R0.DAT", "F36R0.DAT", "F04R0.DAT", "R27/F272024.DAT"}) {
    // Each of these files holds exactly two records, so half its size is the record length.
    const int L = static_cast<int>(test::FileBytes(f).size() / 2);
    EXPECT_EQ(Mark(f, 0, L), '+') << f;
    EXPECT_EQ(Mark(f, 1, L), ' ') << f;
  }
  EXPECT_EQ(Mark("R27/F272025.DAT", 0, 300), ' ');
  EXPECT_EQ(Mark("R27/F272025.DAT", 1, 300), '+');
  // In F37.DAT the records of 00002 are removed from the file rather than marked, and only the
  // other employer's record remains.
  EXPECT_EQ(test::FileBytes("F37.DAT"), KeyedRecord(400, 0, "00010     PLACE")) << "compacted away";
  const std::string marks{Mark("F39.DAT", 0, 500), Mark("F39.DAT", 1, 500),
                          Mark("F39.DAT", 2, 500), Mark("F39.DAT", 3, 500),
                          Mark("F39.DAT", 4, 500), Mark("F39.DAT", 5, 500)};
  // Of the five F39 records of 00002, only kinds 111, 200 and 250 are marked. Kinds 201 and 420
  // stay, and so does the record of 00010.
  EXPECT_EQ(marks, "++ +  ") << "kinds 111, 200 and 250 only";
}

}  // namespace
}  // namespace tv
