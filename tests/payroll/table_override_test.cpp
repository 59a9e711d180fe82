#include "payroll/table_override.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "payroll/inss_table.h"
#include "payroll/irrf_table.h"
#include "payroll/legal_table_view.h"
#include "tests/payroll/competence.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;

std::string FileText(const char* path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

TEST(TableOverrideRow, FifteenCharacterFieldsWithCommaDecimals) {
  EXPECT_EQ(FormatOverrideRow({1081.5, 11, -2}), "1.081,50       11,00          -2,00          ");
  EXPECT_FALSE(FormatOverrideRow({1e12}));
  EXPECT_EQ(ParseOverrideRow("1.081,50       11,00          7.5", 4),
            (std::vector<double>{1081.5, 11, 7.5, 0}));
  EXPECT_EQ(ParseOverrideRow("", 2), (std::vector<double>{0, 0}));
}

class TableOverride : public test::HeadlessTest {};

TEST_F(TableOverride, SavedRowServesTheCompetencesBeforeTheBuiltInRows) {
  ASSERT_TRUE(
      SaveTableOverride(nullptr, OverrideTable::kInss, {0, 0, 300.00, 8, 500.00, 9, 1000.00, 10}));
  EXPECT_EQ(Output(), "[Tabela] Tabela gravada com sucesso. -> ok\n");
  EXPECT_EQ(FileText("TAB2.DAT").size(), 8 * kOverrideFieldWidth);

  const Contributor employee{101, 99, 515};
  EXPECT_DOUBLE_EQ(InssTable(Competence(1998, 5), employee, 400.00, 0).amount, 36.00);
  EXPECT_DOUBLE_EQ(InssCeiling(Competence(1998, 5)), 1000.00);
  EXPECT_DOUBLE_EQ(InssCeiling(Competence(1998, 6)), 1081.50);

  const LegalTableView old = ViewLegalTable(LegalTable::kInss, Competence(1998, 5));
  EXPECT_TRUE(old.fromOverride);
  EXPECT_EQ(old.values, (std::vector<double>{0, 0, 300, 8, 500, 9, 1000, 10}));
  EXPECT_FALSE(ViewLegalTable(LegalTable::kInss, Competence(1998, 6)).fromOverride);
}

TEST_F(TableOverride, MissingOrShortFileGivesZeros) {
  EXPECT_EQ(ReadTableOverride(OverrideTable::kIrrf), std::vector<double>(16, 0.0));
  EXPECT_DOUBLE_EQ(IrrfTable(Competence(1995, 12), {kIrrfMonthly, 101, 5000.00, 0, 0}).tax.amount,
                   0);
  std::ofstream("TAB3.DAT") << "300,00         5,00";
  EXPECT_EQ(ReadTableOverride(OverrideTable::kFamilyAllowance),
            (std::vector<double>{300, 5, 0, 0, 0}));
}

TEST_F(TableOverride, FailedSaveLeavesThePreviousFile) {
  std::ofstream("TAB4.DAT") << "previous";
  std::filesystem::create_directory("TAB4.DAT.new");
  EXPECT_FALSE(SaveTableOverride(nullptr, OverrideTable::kIrrf, {900, 0, 0}));
  EXPECT_EQ(Output(), "[Tabela] Erro ao abrir o arquivo. -> ok\n");
  EXPECT_EQ(FileText("TAB4.DAT"), "previous");

  EXPECT_FALSE(SaveTableOverride(nullptr, OverrideTable::kIrrf, {1e13}));
  EXPECT_EQ(FileText("TAB4.DAT"), "previous");
}

TEST(LegalTableView, BuiltInRowsAreShownReadOnly) {
  EXPECT_EQ(ViewLegalTable(LegalTable::kMinimumWage, Competence(1994, 6)).values,
            std::vector<double>{0});
  EXPECT_EQ(ViewLegalTable(LegalTable::kMinimumWage, Competence(1994, 7)).values,
            std::vector<double>{64.79});
  const LegalTableView plr2012 = ViewLegalTable(LegalTable::kIrrfPlr, Competence(2012, 6));
  EXPECT_FALSE(plr2012.fromOverride);
  ASSERT_EQ(plr2012.values.size(), 16u);
  EXPECT_DOUBLE_EQ(plr2012.values[0], 1637.11);
  EXPECT_DOUBLE_EQ(plr2012.values[15], 164.56);
  const LegalTableView family = ViewLegalTable(LegalTable::kFamilyAllowance, Competence(2019, 6));
  EXPECT_EQ(family.values, (std::vector<double>{907.77, 46.54, 1364.43, 32.80, 0}));
}

}  // namespace
}  // namespace tv
