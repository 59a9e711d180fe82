#include "payroll/pay_item_merge.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/sys/crash_point.h"
#include "platform/sys/file_attributes.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::ReadBytes;
using test::RecordBytes;
using test::TestItem;

constexpr char kShipped[] = "F31R0.DA3";

class PayItemMergeTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    test::CopyShipped("F31R0.DA2", kShipped);
    shipped_ = ReadBytes(kShipped);
    ASSERT_FALSE(shipped_.empty());
  }
  void ExpectUpdateFilesGone() {
    EXPECT_FALSE(sys::Exists(kShipped));
    EXPECT_FALSE(sys::Exists("F31R0.TMP"));
  }
  std::string shipped_;
};

TEST_F(PayItemMergeTest, OperatorItemsFollowTheShippedOnes) {
  const TestItem op701{"701", "Bônus do operador", "1", "0", "80", "", "11", "11", "11"};
  const TestItem op820{"820", "Desconto do operador", "2"};
  TestItem deleted{"702", "Apagada"};
  deleted.deleted = true;
  test::WriteRegister(kPayItemFile,
                      {{"001", "Salário antigo"}, op701, {"500", "INSS"}, deleted, op820});
  const std::string before = ReadBytes(kPayItemFile);

  EXPECT_TRUE(MergeShippedPayItems());
  EXPECT_EQ(ReadBytes(kPayItemFile), shipped_ + RecordBytes(op701) + RecordBytes(op820));
  EXPECT_EQ(ReadBytes("F31R0.BAK"), before);
  ExpectUpdateFilesGone();
  EXPECT_TRUE(Output().empty()) << Output();
}

TEST_F(PayItemMergeTest, NothingToMergeWithoutAShippedTable) {
  std::remove(kShipped);
  std::ofstream("F31R0.TMP") << "left over";
  test::WriteRegister(kPayItemFile, {{"701", "Bônus"}});
  const std::string before = ReadBytes(kPayItemFile);
  EXPECT_FALSE(MergeShippedPayItems());
  EXPECT_EQ(ReadBytes(kPayItemFile), before);
  EXPECT_FALSE(sys::Exists("F31R0.BAK"));
  ExpectUpdateFilesGone();
}

TEST_F(PayItemMergeTest, RegisterNotReadToItsEndStaysAsItWas) {
  const std::string torn =
      RecordBytes({"701", "Bônus"}) + RecordBytes({"820", "Desconto"}).substr(0, 120);
  std::ofstream(kPayItemFile, std::ios::binary) << torn;
  EXPECT_FALSE(MergeShippedPayItems());
  EXPECT_EQ(ReadBytes(kPayItemFile), torn);
  EXPECT_FALSE(sys::Exists("F31R0.BAK"));
  ExpectUpdateFilesGone();
}

TEST_F(PayItemMergeTest, MissingOrEmptyRegisterTakesTheShippedTable) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty register" : "no register");
    std::remove(kPayItemFile);
    if (empty) std::ofstream(kPayItemFile, std::ios::binary).flush();
    test::CopyShipped("F31R0.DA2", kShipped);
    EXPECT_TRUE(MergeShippedPayItems());
    EXPECT_EQ(ReadBytes(kPayItemFile), shipped_);
    ExpectUpdateFilesGone();
  }
}

TEST_F(PayItemMergeTest, AStopBeforeTheMergedTableTakesOverKeepsTheRegister) {
  test::WriteRegister(kPayItemFile, {{"001", "Salário"}, {"701", "Bônus"}});
  const std::string before = ReadBytes(kPayItemFile);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sys::ArmCrashPoint("pay-items-merged");
    MergeShippedPayItems();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_EQ(WEXITSTATUS(status), sys::kCrashExitCode);
  EXPECT_EQ(ReadBytes(kPayItemFile), before);
  // The next start finds a whole register: nothing to restore, and the
  // half-done merge file goes.
  EXPECT_FALSE(RestorePayItemsFromBackup(nullptr));
  EXPECT_FALSE(MergeShippedPayItems());
  EXPECT_EQ(ReadBytes(kPayItemFile), before);
  ExpectUpdateFilesGone();
  EXPECT_TRUE(Output().empty()) << Output();
}

TEST_F(PayItemMergeTest, AnEmptyOrMissingRegisterBesideItsBackupIsRestored) {
  const std::string backup = RecordBytes({"001", "Salário"}) + RecordBytes({"701", "Bônus"});
  for (bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing register" : "empty register");
    std::ofstream("F31R0.BAK", std::ios::binary) << backup;
    std::remove(kPayItemFile);
    if (!missing) std::ofstream(kPayItemFile, std::ios::binary).flush();
    size_t boxes = Boxes().size();
    EXPECT_TRUE(RestorePayItemsFromBackup(nullptr));
    EXPECT_EQ(ReadBytes(kPayItemFile), backup);
    ASSERT_EQ(Boxes().size(), boxes + 1);
    EXPECT_EQ(Boxes().back().caption, "Rubricas");
    EXPECT_EQ(Boxes().back().text,
              "O cadastro de rubricas estava vazio e foi restaurado da cópia de segurança "
              "F31R0.BAK.");
    EXPECT_FALSE(sys::Exists("F31R0.TMP"));
  }
  // A register with items, or a backup without any, is left alone.
  std::ofstream("F31R0.BAK", std::ios::binary).flush();
  std::remove(kPayItemFile);
  EXPECT_FALSE(RestorePayItemsFromBackup(nullptr));
  EXPECT_FALSE(sys::Exists(kPayItemFile));
  std::ofstream("F31R0.BAK", std::ios::binary) << backup;
  test::WriteRegister(kPayItemFile, {{"820", "Desconto"}});
  EXPECT_FALSE(RestorePayItemsFromBackup(nullptr));
  EXPECT_EQ(ReadBytes(kPayItemFile), RecordBytes({"820", "Desconto"}));
}

}  // namespace
}  // namespace tv
