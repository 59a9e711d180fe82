#include "payroll/entry_list.h"

#include "payroll/pay_item_list.h"
#include "platform/ui/controls.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

constexpr int kList = 411;
constexpr char kTemplate[] =
    "DIALOG TESTENTRIES \"Lançamentos\" 0 0 200 100\n"
    "LISTBOX 411 \"\" 0 0 200 80\n"
    "LISTBOX 412 \"\" 0 0 0 0 HIDDEN\n"
    "END\n";

class EntryListTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    d_ = &MakeDialog(kTemplate);
    for (const test::TestItem& item : {test::TestItem{"001", "Salário", "1", "4", "10"},
                                       test::TestItem{"500", "INSS", "2", "5", "95"},
                                       test::TestItem{"676", "Empréstimo eConsignado", "2"},
                                       test::TestItem{"950", "FGTS do mês", "3"}}) {
      ui::AddItem(*d_, kPayItemListId,
                  PayItemListLine(SplitPayItemRecord(test::RecordBytes(item), 0)));
    }
  }
  std::vector<std::string> Lines() const { return d_->Find(kList)->items; }
  ui::Dialog* d_ = nullptr;
};

TEST(EntryLine, LayoutAndReadingBack) {
  const struct {
    int kind, code;
    const char* description;
    const char* reference;
    double amount;
    int base;
    const char* line;
  } cases[] = {
      {kEarning, 1, "Salário", "30", 1500, 10,
       "+001 Salário                            30      1.500,00   10"},
      {kDeduction, 500, "INSS", "7,5", 1234.56, 95,
       "-500 INSS                              7,5      1.234,56   95"},
      {kInformative, 950, "FGTS do mês", "", 0.5, 0,
       "A950 FGTS do mês                                    0,50   0"},
      {kInformativeDeductor, 999, "Uma descrição de mais de trinta letras", "123456",
       99999999999.99, 80, "B999 Uma descrição de mais de trint 12345699999999999,99   80"},
      {kInformative, 30, "Horas extras", "183:20", 1833.33, 10,
       "A030 Horas extras                   183:20      1.833,33   10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ReceiptEntry e;
    e.kind = c.kind;
    e.code = c.code;
    e.description = c.description;
    e.reference = c.reference;
    e.amount = c.amount;
    e.baseSelector = c.base;
    EXPECT_EQ(EntryLine(e), c.line);
    const ReceiptEntry back = ParseEntryLine(c.line);
    EXPECT_EQ(back.kind, c.kind);
    EXPECT_EQ(back.code, c.code);
    EXPECT_EQ(back.description, ui::Utf8Prefix(c.description, 30));
    EXPECT_EQ(back.reference, ui::Utf8Prefix(c.reference, 6));
    EXPECT_DOUBLE_EQ(back.amount, c.amount);
    EXPECT_EQ(back.baseSelector, c.base);
  }
  // Lines from elsewhere never fail to read.
  for (const char* line : {"", "x", "+12", "?abc def"})
    EXPECT_NO_FATAL_FAILURE(ParseEntryLine(line));
}

TEST_F(EntryListTest, LoanEntriesStayOnePerReference) {
  EXPECT_TRUE(AddEntry(*d_, kList, kRegisterKind, 676, "101", 150, 80));
  EXPECT_TRUE(AddEntry(*d_, kList, kRegisterKind, 676, "202", 90, 80));
  EXPECT_TRUE(AddEntry(*d_, kList, kRegisterKind, 676, "101", 160, 80));
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(ParseEntryLine(Lines()[0]).reference, "202");
  EXPECT_EQ(ParseEntryLine(Lines()[1]).reference, "101");
  EXPECT_DOUBLE_EQ(ParseEntryLine(Lines()[1]).amount, 160);
  RemoveEntry(*d_, kList, 676);
  EXPECT_TRUE(Lines().empty()) << "every loan line goes";
}

TEST_F(EntryListTest, SecondEntryOfACodeReplacesTheFirst) {
  AddEntry(*d_, kList, kRegisterKind, 500, "7,5", 100, 95);
  AddEntry(*d_, kList, kRegisterKind, 500, "9", 120, 95);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], "-500 INSS                                9        120,00   95");
  EXPECT_DOUBLE_EQ(EntryAmount(*d_, kList, 500), 120);
  EXPECT_DOUBLE_EQ(EntryAmount(*d_, kList, 540), 0);
}

TEST_F(EntryListTest, AmountOfZeroOrLessRemovesTheLine) {
  for (double amount : {0.0, 0.004, -5.0}) {
    SCOPED_TRACE(amount);
    AddEntry(*d_, kList, kRegisterKind, 1, "30", 1500, 10);
    AddEntry(*d_, kList, kRegisterKind, 950, "", 120, 95);
    EXPECT_FALSE(AddEntry(*d_, kList, kRegisterKind, 1, "30", amount, 10));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(ParseEntryLine(Lines()[0]).code, 950);
    RemoveEntry(*d_, kList, 950);
  }
  EXPECT_TRUE(Output().empty()) << Output();
}

TEST_F(EntryListTest, KindAndDescriptionComeFromTheRegisterList) {
  AddEntry(*d_, kList, kRegisterKind, 950, "", 10, 0);  // informative in the register
  AddEntry(*d_, kList, kDeduction, 1, "", 10, 0);       // the caller's kind wins
  AddEntry(*d_, kList, kRegisterKind, 777, "", 10, 0);  // not in the register
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Lines()[0].substr(0, 17), "A950 FGTS do mês");
  EXPECT_EQ(Lines()[1].substr(0, 13), "-001 Salário");
  EXPECT_EQ(Lines()[2].substr(0, 6), "+777  ");
}

TEST_F(EntryListTest, AmountBeyondAStoredEntryIsRefused) {
  EXPECT_FALSE(AddEntry(*d_, kList, kRegisterKind, 1, "", 1e11, 10));
  EXPECT_TRUE(Lines().empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "Lançamento");
}

TEST_F(EntryListTest, LimitOfTwentyFourEntries) {
  for (int code = 701; code <= 724; ++code) AddEntry(*d_, kList, kEarning, code, "", 1, 80);
  EXPECT_TRUE(CheckEntryLimit(*d_, kList));
  EXPECT_TRUE(Boxes().empty());
  AddEntry(*d_, kList, kEarning, 725, "", 1, 80);
  EXPECT_FALSE(CheckEntryLimit(*d_, kList));
  EXPECT_EQ(Output(), "[TestFileVD] O limite de lançamentos é de 24 rubricas. -> ok\n");
  EXPECT_EQ(ListEntries(*d_, kList).size(), 25u);
}

TEST_F(EntryListTest, DeletingAnEntryNeedsAChosenLine) {
  AddEntry(*d_, kList, kRegisterKind, 1, "30", 1500, 10);
  AddEntry(*d_, kList, kRegisterKind, 500, "", 100, 95);
  EXPECT_FALSE(DeleteChosenEntry(*d_, kList));
  EXPECT_EQ(Output(), "[Excluir] Clique em uma rubrica e depois em Excluir. -> ok\n");
  ui::SetCurrentItem(*d_, kList, 0);
  EXPECT_TRUE(DeleteChosenEntry(*d_, kList));
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(ParseEntryLine(Lines()[0]).code, 500);
}

TEST_F(EntryListTest, MissingRegisterListIsReported) {
  ui::Dialog& bare = MakeDialog("DIALOG BARE \"x\" 0 0 10 10\nLISTBOX 411 \"\" 0 0 10 10\nEND\n");
  EXPECT_TRUE(AddEntry(bare, kList, kRegisterKind, 1, "", 10, 10));
  EXPECT_EQ(Output(), "[GetTabRub] A listbox 412 não foi encontrada. -> ok\n");
}

}  // namespace
}  // namespace tv
