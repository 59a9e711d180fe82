#include "efiles/accounting_export.h"

#include <gtest/gtest.h>

#include "efiles/accounting_list.h"
#include "efiles/sheet_accounting.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "tests/payroll/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using Lines = std::vector<std::string>;

TEST(AccountingListTest, KeepsOneLinePerCodeWithPositiveTotals) {
  Lines lines;
  AddToAccountingList(lines, 1, 1520.30);
  AddToAccountingList(lines, 540, 100.00);
  AddToAccountingList(lines, 540, 50.00);
  EXPECT_EQ(lines, (Lines{"001 1520.30", "540 150.00"}));
  // The accumulated line moves to the end, as the list box deletes and adds.
  AddToAccountingList(lines, 1, 0.10);
  EXPECT_EQ(lines, (Lines{"540 150.00", "001 1520.40"}));
  // A total that comes to zero or less leaves the list; nothing adds a
  // non-positive line.
  AddToAccountingList(lines, 540, -150.00);
  AddToAccountingList(lines, 920, 0);
  AddToAccountingList(lines, 930, -5);
  EXPECT_EQ(lines, (Lines{"001 1520.40"}));
}

TEST(SheetAccountingTest, BooksEachTotalUnderItsGroup) {
  PayrollSheet sheet;
  auto item = [&](int code, int kind, double amount) { sheet.items[code] = {code, kind, "", 1, amount}; };
  item(1, kEarning, 4000);
  item(250, kEarning, 100);             // another earning: salaries
  item(265, kEarning, 700);             // internship grant: its own group
  item(356, kEarning, 300);             // vacation lines: 360
  item(500, kDeduction, 300);
  item(502, kDeduction, 28.41);         // the INSS deductions together
  item(541, kDeduction, 12);            // the IRRF deductions together
  item(628, kDeduction, 90);
  item(700, kDeduction, 50);            // no group: stays in the net
  item(800, kInformative, 999);         // informative: not booked
  sheet.charges.inss = 800;
  sheet.charges.rat = 40;
  sheet.charges.otherEntities = 232;
  sheet.charges.fgts8 = 240;
  sheet.charges.fgts2 = 20;
  Lines lines;
  AddSheetToAccountingList(sheet, lines);
  EXPECT_EQ(lines, (Lines{"001 4100.00", "265 700.00", "360 300.00", "500 328.41", "540 12.00",
                          "628 90.00", "920 1072.00", "930 260.00"}));
}

class AccountingExportTest : public test::HeadlessTest {
 protected:
  std::string Written() { return ui::Latin1ToUtf8(test::FileBytes("Contabil.txt")); }
};

TEST_F(AccountingExportTest, WritesOneEntryPerGroupWithTheDateOfTheCompetence) {
  struct Case {
    Date competence;
    Lines lines;
    std::string file;
  } cases[] = {
      {{1, 2, 2024},
       {"001 1520.30", "920 304.06"},
       "|I200|1|29022024|1520.30|N||\r\n"
       "|I250|3.1.7.20.02||1520.30|D|02||SALÁRIOS||\r\n"
       "|I250|2.1.1.01.01||1520.30|C|02||SALÁRIOS||\r\n"
       "|I200|2|29022024|304.06|N||\r\n"
       "|I250|3.1.7.21.20||304.06|D|02||INSS PATRONAL||\r\n"
       "|I250|2.1.1.01.20||304.06|C|02||INSS PATRONAL||\r\n"},
      {{1, 13, 2023},
       {"540 150.00"},
       "|I200|1|20122023|150.00|N||\r\n"
       "|I250|3.1.7.20.21||150.00|D|13||IRRF FOLHA||\r\n"
       "|I250|2.1.1.01.21||150.00|C|13||IRRF FOLHA||\r\n"},
      {{1, 2, 2023},
       {"777 10.00"},
       "|I200|1|28022023|10.00|N||\r\n"
       "|I250|3.1.7.21.99||10.00|D|02||OUTRAS DESPESAS COM FOLHA||\r\n"
       "|I250|2.1.1.01.99||10.00|C|02||OUTRAS DESPESAS COM FOLHA||\r\n"},
      {{1, 4, 2025},
       {"321 1.00", "500 2.00"},
       "|I200|1|30042025|1.00|N||\r\n"
       "|I250|3.1.7.20.03||1.00|D|04||AUTÔNOMOS||\r\n"
       "|I250|2.1.1.01.01||1.00|C|04||AUTÔNOMOS||\r\n"
       "|I200|2|30042025|2.00|N||\r\n"
       "|I250|3.1.7.20.20||2.00|D|04||INSS TRABALHADORES||\r\n"
       "|I250|2.1.1.01.20||2.00|C|04||INSS TRABALHADORES||\r\n"},
  };
  for (const Case& c : cases) {
    const std::string path = WriteAccountingExport(nullptr, c.lines, c.competence);
    EXPECT_EQ(path, Folder() + "/Contabil.txt");
    EXPECT_EQ(Written(), c.file) << FormatDate(c.competence);
    EXPECT_EQ(LastBoxText(), "Arquivo " + path + " gerado.");
    EXPECT_EQ(Boxes().back().caption, "Tirvano");
  }
  EXPECT_EQ(test::FileBytes("Contabil.txt.part"), "");
}

TEST_F(AccountingExportTest, AnEmptyListLeavesAnEmptyFileAndSaysSo) {
  EXPECT_FALSE(WriteAccountingExport(nullptr, {}, {1, 3, 2025}).empty());
  EXPECT_EQ(Written(), "");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Nenhum lançamento no arquivo.");
  EXPECT_EQ(Boxes()[0].caption, "Tirvano");
  EXPECT_EQ(Boxes()[0].flags & ui::kIconMask, ui::kIconError);
}

TEST_F(AccountingExportTest, AFileThatCannotBeWrittenLeavesTheOldOne) {
  test::WriteFileBytes("Contabil.txt", "old");
  ASSERT_TRUE(sys::MakeFolder("Contabil.txt.part"));  // stands where the new file is written
  EXPECT_EQ(WriteAccountingExport(nullptr, {"001 1.00"}, {1, 3, 2025}), "");
  EXPECT_EQ(LastBoxText(), "Não foi possível abrir o arquivo " + Folder() + "/Contabil.txt.");
  EXPECT_EQ(Boxes().back().caption, "Contabilidade");
  EXPECT_EQ(test::FileBytes("Contabil.txt"), "old");
}

}  // namespace
}  // namespace tv
