#include "payroll/generator/import_file.h"

#include <gtest/gtest.h>

#include "payroll/salary_increase.h"

namespace tv {
namespace {

PayItemCatalog Items() {
  PayItemCatalog items;
  for (int code : {1, 50, 676}) items[code];
  return items;
}

TEST(ImportFile, SoundLines) {
  std::vector<ImportLine> lines;
  std::string error;
  ASSERT_TRUE(ParseImportText("# comment\r\n00001;050;;1.234,56\r\n\n7;676;12;0\n12;001;30;10.5\n",
                              Items(), lines, error));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].workerKey, "00001");
  EXPECT_EQ(lines[0].code, 50);
  EXPECT_EQ(lines[0].reference, "");
  EXPECT_DOUBLE_EQ(lines[0].amount, 1234.56);
  EXPECT_EQ(lines[1].reference, "12");
  EXPECT_DOUBLE_EQ(lines[1].amount, 0);
  EXPECT_DOUBLE_EQ(lines[2].amount, 10.5);
  EXPECT_TRUE(SameWorker("7", "00007"));
  EXPECT_FALSE(SameWorker("7", "00070"));
}

// One bad line refuses the whole file, naming the line.
TEST(ImportFile, MalformedLineRefusesTheFile) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"1;050;;10;x", "linha 2: a linha deve ter 4 campos separados por ponto e vírgula "
                      "(trabalhador;rubrica;referência;valor)."},
      {";050;;10", "linha 2: código do trabalhador vazio ou com mais de 10 caracteres."},
      {"12345678901;050;;10", "linha 2: código do trabalhador vazio ou com mais de 10 caracteres."},
      {"1;5a;;10", "linha 2: código de rubrica inválido \"5a\"."},
      {"1;0;;10", "linha 2: código de rubrica inválido \"0\"."},
      {"1;999;;10", "linha 2: a rubrica 999 não existe no cadastro de rubricas."},
      {"1;050;1234567;10", "linha 2: referência com mais de 6 caracteres."},
      {"1;050;;dez", "linha 2: valor inválido \"dez\"."},
      {"1;050;;", "linha 2: valor inválido \"\"."},
      {"1;050;;-5", "linha 2: valor negativo."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<ImportLine> lines;
    std::string error;
    EXPECT_FALSE(ParseImportText(std::string("1;050;;10\n") + c.line + "\n", Items(), lines, error));
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(lines.empty());
  }
}

TEST(SalaryIncrease, PercentageFloorAndCents) {
  const struct {
    double current, percent, floor, expected;
  } cases[] = {
      {1518.00, 5, 0, 1593.90},       // 5 %
      {1518.00, 5, 1600, 1600.00},    // the floor wins
      {1333.33, 3.33, 0, 1377.73},    // 1377.729889 to cents
      {1000.00, 0.0005, 0, 1000.01},  // 1000.005: half away from zero
      {2000.00, -10, 1518, 1800.00},  // a cut, still above the floor
      {0, 10, 1518, 1518.00},         // no salary yet: the floor
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(IncreasedSalary(c.current, c.percent, c.floor), c.expected)
        << c.current << " " << c.percent << " " << c.floor;
}

}  // namespace
}  // namespace tv
