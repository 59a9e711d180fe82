// A data folder of an earlier version takes the shipped pay items of a later
// revision at start-up, keeping the operator's items; never the other way.
#include "payroll/pay_item_update.h"

#include "payroll/pay_item_merge.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "resources/shipped_files.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::ReadBytes;
using test::RecordBytes;
using test::TestItem;

class PayItemUpdateTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    sys::MakeFolder("shipped");
    resources::SetShippedFolder(sys::CurrentFolder() + "/shipped");
    test::WriteRegister("shipped/F31R0.DA2", {salary_, dsr_});
  }
  void TearDown() override {
    resources::SetShippedFolder("");
    HeadlessTest::TearDown();
  }
  // What a shipped item of revision 2 was in an earlier version.
  static TestItem Earlier(TestItem item, const char* nature) {
    item.revision = "";
    item.nature = nature;
    return item;
  }

  const TestItem salary_{"001", "Salário", "1", "4",  "10", "",     "11", "11",
                         "11",  "0",       "0", "50", "N",  "1000", "002"};
  const TestItem dsr_{"021", "Descanso semanal remunerado",
                      "1",   "2",
                      "10",  "",
                      "11",  "11",
                      "11",  "0",
                      "0",   "58",
                      "N",   "1012",
                      "002"};
  const TestItem operator_{"701", "Bônus do operador", "1"};
};

TEST_F(PayItemUpdateTest, EarlierItemsTakeTheShippedOnesAndKeepTheOperatorsOwn) {
  test::WriteRegister(kPayItemFile, {Earlier(salary_, "1000"), Earlier(dsr_, "1002"), operator_});
  EXPECT_TRUE(LayInShippedPayItems());
  EXPECT_EQ(ReadBytes("F31R0.DA3"), ReadBytes("shipped/F31R0.DA2"));
  EXPECT_TRUE(MergeShippedPayItems());
  EXPECT_EQ(ReadBytes(kPayItemFile),
            RecordBytes(salary_) + RecordBytes(dsr_) + RecordBytes(operator_));
  EXPECT_FALSE(sys::Exists("F31R0.DA3.part"));
  // Taken once: the next start finds the register at the shipped revision.
  EXPECT_FALSE(LayInShippedPayItems());
  EXPECT_FALSE(sys::Exists("F31R0.DA3"));
  EXPECT_EQ(Output(), "");
}

TEST_F(PayItemUpdateTest, NothingIsLaidInThatWouldGoBackOrFillNothing) {
  TestItem later = dsr_;
  later.revision = "003";  // written by a later version on the same folder
  struct Case {
    const char* name;
    std::vector<TestItem> register_;
  } cases[] = {
      {"same revision", {salary_, dsr_, operator_}},
      {"later revision", {Earlier(salary_, "1000"), later}},
      {"only the operator's items", {operator_}},
      {"empty register", {}},
  };
  for (const Case& c : cases) {
    test::WriteRegister(kPayItemFile, c.register_);
    EXPECT_FALSE(LayInShippedPayItems()) << c.name;
    EXPECT_FALSE(sys::Exists("F31R0.DA3")) << c.name;
  }
  std::remove(kPayItemFile);
  EXPECT_FALSE(LayInShippedPayItems()) << "no register";
  // A shipped table without a revision is not an update.
  test::WriteRegister("shipped/F31R0.DA2", {Earlier(salary_, "1000")});
  test::WriteRegister(kPayItemFile, {Earlier(dsr_, "1002")});
  EXPECT_FALSE(LayInShippedPayItems());
  EXPECT_FALSE(sys::Exists("F31R0.DA3"));
}

}  // namespace
}  // namespace tv
