#include "payroll/pay_item_list.h"

#include "platform/ui/controls.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;
using test::TestItem;

constexpr int kCombo = 110;
constexpr char kTemplate[] =
    "DIALOG TESTITEMS \"Lançamento\" 0 0 200 100\n"
    "COMBO 110 \"\" 0 0 100 80 DROPLIST\n"
    "LISTBOX 412 \"\" 0 0 0 0 HIDDEN\n"
    "END\n";

TEST(PayItemListLine, LayoutAndReadingBack) {
  TestItem item{
      "030", "Horas extras 50%", "1", "1", "10", "1,50", "11", "11", "11", "1", "1", "56.1", "N",
      "1003"};
  const PayItemRecord record = SplitPayItemRecord(test::RecordBytes(item), 7);
  EXPECT_EQ(record.number, 7);
  const std::string line = PayItemListLine(record);
  EXPECT_EQ(line, "030 Horas extras 50%              111011111111100356.1  N  1,50");
  const PayItemRecord back = ParsePayItemListLine(line);
  for (int field : {kFieldCode, kFieldDescription, kFieldKind, kFieldUnit, kFieldBase,
                    kFieldMultiplier, kFieldFgts, kFieldInss, kFieldIrrf, kFieldDsr, kFieldVariable,
                    kFieldTermination, kFieldNumericCode, kFieldNature}) {
    EXPECT_EQ(back[field], record[field]) << "field " << field;
  }
  // Empty one-character fields stay blanks, long descriptions are cut: the
  // columns never move.
  TestItem sparse{"701", std::string(40, 'd'), "", "", "", "", "", "", "", "", "", "", "", ""};
  const std::string sparseLine = PayItemListLine(SplitPayItemRecord(test::RecordBytes(sparse), 0));
  EXPECT_EQ(sparseLine.size(), 59u);
  EXPECT_EQ(sparseLine.find('\0'), std::string::npos);
}

class PayItemListTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    d_ = &MakeDialog(kTemplate);
  }
  std::vector<std::string> ComboCodes() const {
    std::vector<std::string> codes;
    for (const std::string& item : d_->Find(kCombo)->items) codes.push_back(item.substr(0, 3));
    return codes;
  }
  ui::Dialog* d_ = nullptr;
};

TEST_F(PayItemListTest, RegisterListHoldsTheLiveItems) {
  test::WriteRegister(kPayItemFile,
                      {{"001", "Salário"}, {"701", "Apagada", "1"}, {"702", "Bônus"}});
  {  // mark 701 deleted
    std::string bytes = test::ReadBytes(kPayItemFile);
    bytes[2 * kPayItemRecordLength - 1] = '+';
    std::ofstream(kPayItemFile, std::ios::binary) << bytes;
  }
  ASSERT_TRUE(LoadPayItemList(*d_, 0));
  const auto& lines = d_->Find(kPayItemListId)->items;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 12), "001 Salário");
  EXPECT_EQ(lines[1].substr(0, 10), "702 Bônus");
}

TEST_F(PayItemListTest, EntryComboOffersByKindMonth13AndVacation) {
  test::CopyShipped("F31R0.DA2", kPayItemFile);
  const struct {
    const char* what;
    EntryOffer offer;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"earnings",
       {kCombo, false, false, false},
       {"001", "340", "950", "994"},
       {"500", "543", "685", "676"}},
      {"deductions",
       {kCombo, true, false, false},
       {"500", "676", "990"},
       {"001", "950", "543", "685"}},
      {"month 13 earnings",
       {kCombo, false, true, false},
       {"340", "343", "411", "350", "931", "935", "939", "963"},
       {"001", "356", "950"}},
      {"month 13 deductions",
       {kCombo, true, true, false},
       {"501", "541", "561", "680"},
       {"500", "540", "560"}},
      {"vacation earnings",
       {kCombo, false, false, true},
       {"356", "357", "364", "365", "370", "371"},
       {"001", "360", "418", "430"}},
      {"vacation deductions",
       {kCombo, true, false, true},
       {"509", "542", "562", "580", "583", "679"},
       {"500", "684", "685", "676"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadPayItemList(*d_, 1, c.offer));
    const std::vector<std::string> codes = ComboCodes();
    for (const std::string& code : c.present)
      EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    for (const std::string& code : c.absent)
      EXPECT_EQ(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
  }
  EXPECT_EQ(ui::ItemText(*d_, kCombo, 0), "509 - INSS férias");
}

TEST_F(PayItemListTest, GetPayItemFillsTheEntry) {
  test::WriteRegister(kPayItemFile, {{"030", "Horas extras 50%", "1", "1", "10", "1,50", "11", "11",
                                      "11", "1", "1", "56.1", "N", "1003"},
                                     {"405", "Aviso prévio", "1", "2", "10", "", "21", "00", "74",
                                      "0", "0", "69", "12", "6003"},
                                     {"500", "INSS", "2", "5", "95", "", "00", "31", "41"}});
  ASSERT_TRUE(LoadPayItemList(*d_, 0));

  ReceiptEntry e;
  e.amount = 50;
  e.reference = "10";
  ASSERT_EQ(GetPayItem(*d_, 30, Competence(2025, 6), e, 1), 1);
  EXPECT_EQ(e.description, "Horas extras 50%");
  EXPECT_EQ(e.kind, kEarning);
  EXPECT_EQ(e.baseSelector, 10);
  EXPECT_DOUBLE_EQ(e.multiplier, 1.5);
  EXPECT_EQ(e.nature, 1003);
  EXPECT_EQ(e.terminationLine, 56);
  EXPECT_EQ(e.terminationSubLine, 1);
  EXPECT_EQ(e.numericCode, kNoNumericCode);
  EXPECT_EQ((IncidenceFlags{'1', '1', '1', '1', '1', '1', '1'}), e.flags);
  EXPECT_EQ(e.reference, "10");
  EXPECT_DOUBLE_EQ(e.amount, 50);

  ReceiptEntry notice;
  notice.kind = kDeduction;
  notice.baseSelector = 80;
  ASSERT_EQ(GetPayItem(*d_, 405, Competence(2016, 5), notice, 0), 1);
  EXPECT_EQ(notice.kind, kDeduction) << "mode 0 keeps the kind";
  EXPECT_EQ(notice.baseSelector, 80) << "and a base selector already set";
  EXPECT_EQ(notice.numericCode, 12);
  EXPECT_EQ(notice.flags.fgts, 'R');
  EXPECT_EQ(notice.flags.inssWorker, '1');
  notice.baseSelector = 0;
  GetPayItem(*d_, 405, Competence(2016, 6), notice, 0);
  EXPECT_EQ(notice.baseSelector, 10);
  EXPECT_EQ(notice.flags.inssWorker, '0');

  // A code that is not in the register clears what came from it.
  ASSERT_EQ(GetPayItem(*d_, 777, Competence(2025, 6), e, 1), 0);
  EXPECT_EQ(e.description, "");
  EXPECT_DOUBLE_EQ(e.multiplier, 0);
  EXPECT_EQ(e.flags, IncidenceFlags{});
  EXPECT_DOUBLE_EQ(e.amount, 50);
  EXPECT_TRUE(Output().empty()) << Output();
}

TEST_F(PayItemListTest, DamagedRegistersLoadWithoutFailing) {
  const struct {
    const char* what;
    std::string bytes;
    size_t lines;
  } cases[] = {
      {"no register", "", 0},
      {"torn last record", test::RecordBytes({"701", "Bônus"}) + "702 Cortada", 1},
      {"garbage in numeric fields",
       test::RecordBytes({"7x1", "Lixo", "z", "?", "ab", "1,2,3..x", "--", "-9", "é", "", "", "a.b",
                          "Nada", "xyz"}),
       1},
      {"bytes 0 to 31", std::string(kPayItemRecordLength - 1, '\0') + " ", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(kPayItemFile);
    if (!c.bytes.empty()) std::ofstream(kPayItemFile, std::ios::binary) << c.bytes;
    ASSERT_TRUE(LoadPayItemList(*d_, 0));
    EXPECT_EQ(ui::ItemCount(*d_, kPayItemListId), static_cast<int>(c.lines));
    ReceiptEntry e;
    GetPayItem(*d_, 7, Competence(2025, 6), e, 1);
    GetPayItem(*d_, 701, Competence(2025, 6), e, 1);
    LoadPayItemList(*d_, 1, {kCombo, false, false, false});
  }
}

TEST_F(PayItemListTest, MissingRegisterList) {
  ui::Dialog& bare = MakeDialog("DIALOG BARE \"x\" 0 0 10 10\nEND\n");
  ReceiptEntry e;
  EXPECT_FALSE(LoadPayItemList(bare, 0));
  EXPECT_EQ(GetPayItem(bare, 1, Competence(2025, 6), e, 1), 0);
  EXPECT_EQ(Output(),
            "[GetTabRub] A listbox 412 não foi encontrada. -> ok\n"
            "[GetTabRub] A listbox 412 não foi encontrada. -> ok\n");
}

}  // namespace
}  // namespace tv
