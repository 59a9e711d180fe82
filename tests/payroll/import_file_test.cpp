#include "payroll/generator/import_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "payroll/salary_increase.h"
#include "tests/support/headless_fixture.h"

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
    std::string line;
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
      {"1;050;;1,2,3", "linha 2: valor inválido \"1,2,3\"."},
      {"1;050;;10,555", "linha 2: valor inválido \"10,555\"."},
      {"1;050;;000000000000000000001", "linha 2: valor com mais de 20 caracteres."},
      {"1;050;;100000000000,00",
       "linha 2: valor acima do maior valor que um lançamento guarda (99.999.999.999,99)."},
      {std::string("2;0\0" "50;;10", 9), "linha 2: caractere de controle (código 0) na coluna 4."},
      {std::string("2\0;050;;10", 8), "linha 2: caractere de controle (código 0) na coluna 2."},
      {"00001;50;x;20", "linha 2: o trabalhador 00001 já tem a rubrica 050 na linha 1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<ImportLine> lines;
    std::string error;
    EXPECT_FALSE(ParseImportText("1;050;;10\n" + c.line + "\n", Items(), lines, error));
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(lines.empty());
  }
}

// A byte-order mark is refused at line 1; loans differ by their reference; a
// line in Latin-1 reads as the same text in UTF-8.
TEST(ImportFile, BomLoansAndLatin1Lines) {
  std::vector<ImportLine> lines;
  std::string error;
  EXPECT_FALSE(ParseImportText("\xEF\xBB\xBF" "1;050;;10\n", Items(), lines, error));
  EXPECT_EQ(error, "linha 1: o arquivo começa com a marca BOM; grave-o sem ela.");
  ASSERT_TRUE(ParseImportText("7;676;12;1\n7;676;13;1\n1;050;A\xE7\xFA;250,00\n", Items(), lines,
                              error));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].reference, "Açú");
  EXPECT_EQ(lines[2].line, 3);
  EXPECT_FALSE(ParseImportText("7;676;12;1\n\n7;676;12;2\n", Items(), lines, error));
  EXPECT_EQ(error, "linha 3: o trabalhador 7 já tem a rubrica 676 com a referência \"12\" na linha 1.");
}

class ImportFileRead : public test::HeadlessTest {};

// What is not a file of lines is refused at once, without reading it: a
// folder, a FIFO (that would wait for a writer), a device (that never ends)
// and a file too big to be one.
TEST_F(ImportFileRead, OnlyARegularFileOfSensibleSizeIsRead) {
  ASSERT_EQ(::mkdir("pasta", 0755), 0);
  ASSERT_EQ(::mkfifo("fila", 0644), 0);
  { std::ofstream("grande.txt", std::ios::binary).seekp(65 * 1024 * 1024) << 'x'; }
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"pasta", "O caminho pasta é uma pasta. Escolha um arquivo de lançamentos."},
      {"fila", "O caminho fila não é um arquivo comum. Escolha um arquivo de lançamentos."},
      {"/dev/zero",
       "O caminho /dev/zero não é um arquivo comum. Escolha um arquivo de lançamentos."},
      {"grande.txt", "O arquivo grande.txt tem mais de 64 MB e não é um arquivo de lançamentos."},
      {"falta.txt", "Erro ao abrir o arquivo falta.txt."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<ImportLine> lines;
    EXPECT_FALSE(ReadImportFile(nullptr, c.path, Items(), lines));
    EXPECT_EQ(LastBoxText(), c.message);
    EXPECT_TRUE(lines.empty());
  }
  std::ofstream("certo.txt", std::ios::binary) << "1;050;;10\r\n";
  std::vector<ImportLine> lines;
  EXPECT_TRUE(ReadImportFile(nullptr, "certo.txt", Items(), lines));
  EXPECT_EQ(lines.size(), 1u);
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
