// SEFIP, GRRF, CAGED, RAIS and DIRF end to end through the program: `tv0 --script` builds the
// demo office (scripts/demo_data.tvs: a head office and its branch, twenty
// workers, the receipts of 05/2025) and sefip/office.tvs adds an employer
// identified by CPF with its CEI, two workers of it (one leaving on
// 20/05/2025) and an accident leave; then the file is generated from the
// SEFIP dialog (command 410), the GRRF one (412), the CAGED one (411), the
// RAIS one (414) or the DIRF one (415) and read back here by the declared
// tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "efiles/caged/caged_layout.h"
#include "efiles/dirf/dirf_records.h"
#include "efiles/layout/layout_file.h"
#include "efiles/rais/rais_layout.h"
#include "efiles/sefip/sefip_layout.h"

namespace tv {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

class SefipOfficeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tv_sefip_XXXXXX";
    root_ = mkdtemp(pattern);
    data_ = root_ + "/data";
    std::system(("mkdir -p " + data_ + " " + root_ + "/home").c_str());
    ASSERT_NE(Run(TV_ROOT_DIR "/scripts/demo_data.tvs").find("Recibos gerados: 20"),
              std::string::npos);
    ASSERT_NE(Run(TV_ROOT_DIR "/tests/efiles/sefip/office.tvs").find("Recibos gerados: 2"),
              std::string::npos);
  }
  void TearDown() override { std::system(("rm -rf " + root_).c_str()); }

  // The program's output (its message boxes) for a script file.
  std::string Run(const std::string& script) {
    std::string command =
        "cd " + data_ + " && HOME=" + root_ + "/home " TV0_PATH " --script " + script + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char block[4096];
    for (size_t n; pipe && (n = fread(block, 1, sizeof block, pipe)) > 0;) out.append(block, n);
    if (pipe) pclose(pipe);
    return out;
  }
  // The same for script text.
  std::string RunText(const std::string& text) {
    std::string path = root_ + "/case.tvs";
    std::ofstream(path) << "today 02/06/2025\n" << text << "command 999\n";
    return Run(path);
  }
  // The lines of a file without their CR LF; fails when one lacks it.
  std::vector<std::string> Lines(const std::string& name) {
    std::string text = ReadBytes(data_ + "/" + name);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << "line without CR LF in " << name;
      if (end == std::string::npos) break;
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  std::string root_, data_;
};

// The words after `start` on the line of `text` that begins with it, single
// spaced.
std::string LineWith(const std::string& text, const std::string& start) {
  size_t at = text.find("\n" + start);
  if (at == std::string::npos) return "(no line " + start + ")";
  at += 1 + start.size();
  std::istringstream words(text.substr(at, text.find('\n', at) - at));
  std::string word, out;
  while (words >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

// The text of a PDF, laid out as printed.
std::string PdfText(const std::string& pdf) {
  std::string text;
  FILE* pipe = popen(("pdftotext -layout " + pdf + " - 2>/dev/null").c_str(), "r");
  char block[4096];
  for (size_t n; pipe && (n = fread(block, 1, sizeof block, pipe)) > 0;) text.append(block, n);
  if (pipe) pclose(pipe);
  return text;
}

std::string Types(const std::vector<std::string>& lines) {
  std::string types;
  for (const std::string& l : lines) types += l.substr(0, 2) + " ";
  return types;
}

TEST_F(SefipOfficeTest, WritesTheChosenEmployersInTheLayoutsOrderAndAmounts) {
  std::string out = RunText(
      "command 410\nset 102 05/2025\nleave 102\nchoose 400 00003\nchoose 400 00001\n"
      "expect-control 133 12\nexpect-control 134 33.354,00\nclick 300\nclick 2\n");
  EXPECT_NE(out.find("[SEFIP] Arquivo Sefip.re gravado.\\n\\nEmpresas: 2\\nTrabalhadores: 14"),
            std::string::npos)
      << out;
  std::vector<std::string> lines = Lines("Sefip.re");
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 360u) << l;
  EXPECT_EQ(CheckLayoutText(SefipLayouts(), ReadBytes(data_ + "/Sefip.re")), "");

  // The CNPJ company (type 1) before the one by CPF, declared by its CEI
  // (type 2), whatever the order chosen; each worker's movements after it.
  EXPECT_EQ(Types(lines), "00 10 30 30 30 30 30 30 30 30 30 30 32 32 30 30 10 30 30 32 90 ");
  EXPECT_EQ(ReadField(kSefipCompany, lines[1], "insc"), "11222333000181");
  EXPECT_EQ(ReadField(kSefipCompany, lines[16], "tipo_insc"), "2");
  EXPECT_EQ(ReadField(kSefipCompany, lines[16], "insc"), "00512345678907");
  EXPECT_EQ(ReadField(kSefipHeader, lines[0], "competencia"), "202505");
  EXPECT_EQ(lines.back(), "90" + std::string(51, '9') + std::string(306, ' ') + "*");

  // Workers by PIS within the company.
  for (size_t i = 3; i < 16; ++i)
    if (lines[i].compare(0, 2, "30") == 0 && lines[i - 1].compare(0, 2, "30") == 0)
      EXPECT_LT(ReadField(kSefipWorker, lines[i - 1], "pis"),
                ReadField(kSefipWorker, lines[i], "pis"));

  // Amounts from the stored receipts, by hand:
  //   MARIA DAS DORES SILVA, salary 2.000,00 as fixed item 001, the whole
  //   month: remuneration 2.000,00; no thirteenth.
  //   PEDRO ALVARES NUNES, salary 3.000,00, leaving on 20/05/2025: 001 pays
  //   20 of 30 days, 3.000,00 / 30 x 20 = 2.000,00; the proportional
  //   thirteenth of January to May (May with 20 days counts), 3.000,00 x
  //   5/12 = 1.250,00, both as remuneration and as the base of the month.
  const std::string& maria = lines[17];
  const std::string& pedro = lines[18];
  EXPECT_EQ(ReadField(kSefipWorker, maria, "nome").substr(0, 21), "MARIA DAS DORES SILVA");
  EXPECT_DOUBLE_EQ(ReadCents(kSefipWorker, maria, "remuneracao_sem_13"), 2000.00);
  EXPECT_EQ(ReadField(kSefipWorker, maria, "remuneracao_13"), std::string(15, ' '));
  EXPECT_EQ(ReadField(kSefipWorker, pedro, "pis"), "12098765438");
  EXPECT_DOUBLE_EQ(ReadCents(kSefipWorker, pedro, "remuneracao_sem_13"), 2000.00);
  EXPECT_DOUBLE_EQ(ReadCents(kSefipWorker, pedro, "remuneracao_13"), 1250.00);
  EXPECT_DOUBLE_EQ(ReadCents(kSefipWorker, pedro, "base_13_movimento"), 1250.00);
  EXPECT_EQ(ReadField(kSefipWorker, pedro, "data_admissao"), "01032021");
  EXPECT_EQ(ReadField(kSefipWorker, pedro, "categoria"), "01");

  // Movements: the termination without just cause, and the accident leave
  // of more than 15 days dated the day before it began, with its return.
  EXPECT_EQ(ReadField(kSefipMovement, lines[19], "codigo_movimentacao"), "I1");
  EXPECT_EQ(ReadField(kSefipMovement, lines[19], "data_movimentacao"), "20052025");
  EXPECT_EQ(ReadField(kSefipMovement, lines[12], "codigo_movimentacao"), "O1");
  EXPECT_EQ(ReadField(kSefipMovement, lines[12], "data_movimentacao"), "04052025");
  EXPECT_EQ(ReadField(kSefipMovement, lines[13], "codigo_movimentacao"), "Z2");
  EXPECT_EQ(ReadField(kSefipMovement, lines[12], "pis"), ReadField(kSefipWorker, lines[11], "pis"));
  EXPECT_FALSE(Exists(data_ + "/Sefip.re.part"));
}

// "Conferência" lists the figures of the file per company and worker and
// prints them to the PDF printer.
TEST_F(SefipOfficeTest, TheCheckReportShowsTheFiguresOfTheFile) {
  std::string out = RunText(
      "command 410\nset 102 05/2025\nleave 102\nchoose 400 00003\nclick 302\n"
      "expect-control 400 \"\"\npick PDF\nanswer no\nclick 301\nclick 2\nclick 2\n");
  std::string pdf = root_ + "/home/Tavu/Arquivos/Tirvano.pdf";
  ASSERT_TRUE(Exists(pdf)) << out;
  std::string text = PdfText(pdf);
  EXPECT_NE(text.find("=2 00512345678907 JOSÉ CARLOS PEREIRA"), std::string::npos) << text;
  // INSS withheld, by hand on the 2025 table: MARIA 1.518,00 x 7,5 % =
  // 113,85 plus 482,00 x 9 % = 43,38, 157,23; PEDRO the same on his 2.000,00
  // and 1.250,00 x 7,5 % = 93,75 on the thirteenth, 250,98.
  EXPECT_EQ(LineWith(text, "12012345672 MARIA DAS DORES SILVA"), "2.000,00 0,00 157,23 0,00");
  EXPECT_EQ(LineWith(text, "12098765438 PEDRO ÁLVARES NUNES"), "2.000,00 1.250,00 250,98 1.250,00");
  EXPECT_EQ(LineWith(text, "Total       2 trabalhadores"), "4.000,00 1.250,00 408,21 1.250,00");
}

// Month 13: the thirteenth-salary receipts generated for the head office,
// then its SEFIP. The FGTS indicator of record 00 is blank and modality 1
// becomes 2 (written "1"); the workers declare the thirteenth salary alone:
// KARINA LACERDA QUEIROZ, salary 3.900,00 since 2012, 12/12 of it.
TEST_F(SefipOfficeTest, MonthThirteenDeclaresTheThirteenthSalaryAlone) {
  RunText("command 301\nset 102 13/2025\nleave 102\nanswer yes\nclick 300\nclick 2\n");
  std::string out =
      RunText("command 410\nset 102 13/2025\nleave 102\nchoose 400 00001\nclick 300\nclick 2\n");
  EXPECT_NE(out.find("Empresas: 1\\nTrabalhadores: 12"), std::string::npos) << out;
  std::vector<std::string> lines = Lines("Sefip.re");
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(CheckLayoutText(SefipLayouts(), ReadBytes(data_ + "/Sefip.re")), "");
  EXPECT_EQ(ReadField(kSefipHeader, lines[0], "competencia"), "202513");
  EXPECT_EQ(ReadField(kSefipHeader, lines[0], "indicador_fgts"), " ");
  EXPECT_EQ(ReadField(kSefipHeader, lines[0], "modalidade"), "1");
  EXPECT_EQ(ReadField(kSefipWorker, lines[2], "nome").substr(0, 22), "KARINA LACERDA QUEIROZ");
  EXPECT_EQ(ReadField(kSefipWorker, lines[2], "remuneracao_sem_13"), std::string(15, ' '));
  EXPECT_DOUBLE_EQ(ReadCents(kSefipWorker, lines[2], "remuneracao_13"), 3900.00);
  EXPECT_DOUBLE_EQ(ReadCents(kSefipWorker, lines[2], "base_13_gps"), 3900.00);
}

TEST_F(SefipOfficeTest, GrrfDeclaresTheTerminationsOnly) {
  std::string out = RunText(
      "command 412\nset 102 05/2025\nleave 102\nset 141 30052025\nchoose 400 00003\n"
      "click 300\nclick 2\n");
  EXPECT_NE(out.find("[GRRF] Arquivo Grrf.re gravado.\\n\\nEmpresas: 1\\nTrabalhadores: 1"),
            std::string::npos)
      << out;
  std::vector<std::string> lines = Lines("Grrf.re");
  EXPECT_EQ(Types(lines), "00 10 40 32 90 ");
  EXPECT_EQ(CheckLayoutText(GrrfLayouts(), ReadBytes(data_ + "/Grrf.re")), "");
  EXPECT_EQ(ReadField(kGrrfHeader, lines[0], "tipo_remessa"), "2");
  EXPECT_EQ(ReadField(kGrrfHeader, lines[0], "data_recolhimento"), "30052025");
  EXPECT_EQ(ReadField(kGrrfWorker, lines[2], "pis"), "12098765438");
}

TEST_F(SefipOfficeTest, CagedDeclaresTheChosenMovementsWithTheirTotalsInRecordA) {
  std::string out = RunText(
      "command 411\nset 102 05/2025\nleave 102\nchoose 400 00003\ncheck 191\nclick 300\nclick 2\n");
  EXPECT_NE(
      out.find("[CAGED] Arquivo Caged.m00 gravado.\\n\\nEstabelecimentos: 1\\nMovimentações: 1"),
      std::string::npos)
      << out;
  std::vector<std::string> lines = Lines("Caged.m00");
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 240u) << l;
  EXPECT_EQ(CheckLayoutText(CagedLayouts(), ReadBytes(data_ + "/Caged.m00")), "");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 21), "AL2009  4052025200001");
  EXPECT_EQ(lines[0].substr(138, 10), "0000100001");  // positions 139 and 144
  EXPECT_EQ(ReadField(kCagedEstablishment, lines[1], "insc"), "00512345678907");
  EXPECT_EQ(ReadField(kCagedEstablishment, lines[1], "primeira_declaracao"), "1");
  EXPECT_EQ(ReadField(kCagedEstablishment, lines[1], "empregados_dia_1"), "00002");
  EXPECT_EQ(ReadField(kCagedMovement, lines[2], "sequencia"), "00003");
  EXPECT_EQ(ReadField(kCagedMovement, lines[2], "pis"), "12098765438");
  EXPECT_EQ(ReadField(kCagedMovement, lines[2], "tipo_movimento"), "31");
  EXPECT_EQ(ReadField(kCagedMovement, lines[2], "dia_desligamento"), "20");
  EXPECT_DOUBLE_EQ(ReadCents(kCagedMovement, lines[2], "salario"), 3000.00);
  EXPECT_EQ(lines[3].substr(0, 1), "Z");

  // A competence without movements: records A and Z, totals zero.
  RunText("command 411\nset 102 04/2025\nleave 102\nclick 300\nclick 2\n");
  lines = Lines("Caged.m00");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(138, 10), "0000000000");
  EXPECT_EQ(Types(lines), "AL Z  ");
}

// Bad input: the message, and no file under the file's name.
TEST_F(SefipOfficeTest, RefusesBadInputAndLeavesNoFile) {
  EXPECT_NE(RunText("command 410\nset 102 \"\"\nchoose 400 00001\nclick 300\nclick 2\n")
                .find("[Tirvano] É obrigatório informar a competência."),
            std::string::npos);
  EXPECT_FALSE(Exists(data_ + "/Sefip.re"));

  // A worker without PIS, leaving in the competence.
  std::string out = RunText(
      "command 104\nchoose 400 00003\ndblclick 400\ncommand 201\nset 100 33\nleave 100\n"
      "set 101 \"LUCAS SEM PIS\"\nclick 324\nset 168 01/01/2024\nleave 168\nchoose 181 101\n"
      "set 200 10/05/2025\nleave 200\nchoose 201 07\nclick 325\nchoose 213 1\nset 214 1600\n"
      "leave 214\nclick 300\ncommand 410\nset 102 05/2025\nleave 102\nchoose 400 00003\n"
      "click 300\nclick 2\n");
  EXPECT_NE(
      out.find("[SEFIP] Trabalhador 00033 LUCAS SEM PIS: sem PIS.\\n\\nO arquivo não foi gravado."),
      std::string::npos)
      << out;
  EXPECT_FALSE(Exists(data_ + "/Sefip.re"));
  EXPECT_FALSE(Exists(data_ + "/Sefip.re.part"));

  // A receipt file that is not whole records.
  std::ofstream(data_ + "/R61/202505.DAT", std::ios::app) << "X";
  out = RunText("command 410\nset 102 05/2025\nleave 102\nchoose 400 00001\nclick 300\nclick 2\n");
  EXPECT_NE(out.find("202505.DAT"), std::string::npos) << out;
  EXPECT_EQ(out.find("gravado"), std::string::npos) << out;
  EXPECT_FALSE(Exists(data_ + "/Sefip.re"));
  EXPECT_FALSE(Exists(data_ + "/Sefip.re.part"));
}

// RAIS and DIRF on the same office with more of 2025 through the program
// (rais/year.tvs): June's receipt and the thirteenth salary of the employer
// by CPF, the CPF of its worker who left in May.
class YearlyFilesTest : public SefipOfficeTest {
 protected:
  void SetUp() override {
    SefipOfficeTest::SetUp();
    ASSERT_NE(Run(TV_ROOT_DIR "/tests/efiles/rais/year.tvs").find("Recibos gerados: 1"),
              std::string::npos);
  }
  struct RefusalCase {
    std::string script, message;
  };
  // Each script shows its message and leaves neither the file nor its
  // temporary.
  template <size_t N>
  void ExpectRefused(const RefusalCase (&cases)[N], const std::string& file) {
    for (const RefusalCase& c : cases) {
      std::string out = RunText(c.script);
      EXPECT_NE(out.find(c.message), std::string::npos) << out;
      EXPECT_FALSE(Exists(data_ + "/" + file));
      EXPECT_FALSE(Exists(data_ + "/" + file + ".part"));
    }
  }
  std::string RunRais(const std::string& year, const std::string& employers) {
    return RunText("command 414\nset 102 " + year + "\nset 107 11.222.333/0001-81\n" + employers +
                   "click 300\nclick 2\n");
  }
};

TEST_F(YearlyFilesTest, RaisDeclaresTheRelationshipsOfTheYearFromTheStoredReceipts) {
  std::string out = RunRais("2025", "choose 400 00003\n");
  EXPECT_NE(out.find("[RAIS] Arquivo Rais.dec gravado.\\n\\nEstabelecimentos: 1\\nVínculos: 2"),
            std::string::npos)
      << out;
  std::vector<std::string> lines = Lines("Rais.dec");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(CheckLayoutText(RaisLayouts(), ReadBytes(data_ + "/Rais.dec")), "");
  std::string types;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), 584u);
    EXPECT_EQ(ReadField(kRaisClosing, lines[i], "sequencia"), std::string(5, '0') + char('1' + i));
    types += lines[i].substr(22, 1);
  }
  EXPECT_EQ(types, "01229");
  EXPECT_EQ(ReadField(kRaisEstablishment, lines[1], "inscricao"), "00512345678907");
  // The employer by CPF is declared by its CEI.
  EXPECT_EQ(ReadField(kRaisEstablishment, lines[1], "tipo_insc"), "3");
  EXPECT_EQ(ReadField(kRaisEstablishment, lines[1], "ano_base"), "2025");
  EXPECT_EQ(lines[4].substr(6),
            "11222333000181"
            "00"
            "9"
            "000001"
            "000002" +
                std::string(549, ' '));

  // By hand, from the stored receipts of 2025:
  //   MARIA DAS DORES SILVA, salary 2.000,00 (fixed item 001), admitted in
  //   2020: May 2.000,00, June 2.000,00, no other month stored; the
  //   thirteenth salary of month 13, a whole year, 2.000,00 declared in
  //   December. The advance generated in November holds 0,00: no advance.
  //   PEDRO ALVARES NUNES, salary 3.000,00, left on 20/05/2025 without just
  //   cause (RAIS 11): May 2.000,00 (20 of 30 days) and the proportional
  //   thirteenth of that receipt, 3.000,00 x 5/12 = 1.250,00, in May.
  const std::string& maria = lines[2];
  const std::string& pedro = lines[3];
  EXPECT_EQ(ReadField(kRaisRelationship, maria, "cpf"), "98765432100");
  double year = 0;
  for (int m = 1; m <= 12; ++m) year += ReadCents(kRaisRelationship, maria, RaisMonthField(m));
  EXPECT_DOUBLE_EQ(year, 4000.00);
  EXPECT_DOUBLE_EQ(ReadCents(kRaisRelationship, maria, RaisMonthField(6)), 2000.00);
  EXPECT_EQ(ReadField(kRaisRelationship, maria, RaisMonthField(7)), std::string(9, ' '));
  EXPECT_DOUBLE_EQ(ReadCents(kRaisRelationship, maria, "parcela_final_13"), 2000.00);
  EXPECT_EQ(ReadField(kRaisRelationship, maria, "mes_parcela_final_13"), "12");
  EXPECT_EQ(ReadField(kRaisRelationship, maria, "adiantamento_13"), std::string(9, ' '));
  EXPECT_EQ(ReadField(kRaisRelationship, maria, "causa_desligamento"), "  ");

  year = 0;
  for (int m = 1; m <= 12; ++m) year += ReadCents(kRaisRelationship, pedro, RaisMonthField(m));
  EXPECT_DOUBLE_EQ(year, 2000.00);
  EXPECT_DOUBLE_EQ(ReadCents(kRaisRelationship, pedro, "parcela_final_13"), 1250.00);
  EXPECT_EQ(ReadField(kRaisRelationship, pedro, "mes_parcela_final_13"), "05");
  EXPECT_EQ(ReadField(kRaisRelationship, pedro, "causa_desligamento") +
                ReadField(kRaisRelationship, pedro, "dia_desligamento") +
                ReadField(kRaisRelationship, pedro, "mes_desligamento"),
            "112005");
  EXPECT_EQ(ReadField(kRaisRelationship, pedro, "data_admissao"), "01032021");
  EXPECT_FALSE(Exists(data_ + "/Rais.dec.part"));
}

// Both employers: the sequence runs on over the establishments, record 0
// only once; the accident leave of 00001 in its leave fields.
TEST_F(YearlyFilesTest, RaisNumbersEveryRecordOfSeveralEstablishmentsInOneSequence) {
  RunRais("2025", "choose 400 00001\nchoose 400 00003\n");
  std::vector<std::string> lines = Lines("Rais.dec");
  ASSERT_EQ(lines.size(), 18u);
  std::string types;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(std::stol(ReadField(kRaisRelationship, lines[i], "sequencia")),
              static_cast<long>(i + 1));
    types += lines[i].substr(22, 1);
  }
  EXPECT_EQ(types, "01" + std::string(12, '2') + "1229");
  EXPECT_EQ(ReadField(kRaisClosing, lines.back(), "registros_1"), "000002");
  EXPECT_EQ(ReadField(kRaisClosing, lines.back(), "registros_2"), "000014");
  // Worker 00001: the illness leave of the demo office from 03/02/2025 to
  // 20/02/2025 (Tabela 18 03, RAIS 40) and the accident of 05/05/2025 to
  // 31/05/2025 (01, RAIS 10): 18 + 27 days.
  auto leave = [&](int period) {
    return ReadField(kRaisRelationship, lines[2], RaisLeaveField(period, "motivo")) +
           ReadField(kRaisRelationship, lines[2], RaisLeaveField(period, "inicio")) +
           ReadField(kRaisRelationship, lines[2], RaisLeaveField(period, "fim"));
  };
  EXPECT_EQ(leave(1), "4003022002");
  EXPECT_EQ(leave(2), "1005053105");
  EXPECT_EQ(leave(3), std::string(10, ' '));
  EXPECT_EQ(ReadField(kRaisRelationship, lines[2], "dias_afastamento"), "045");
}

// "Conferência" shows per worker the months the file declares and prints
// them (to the PDF printer here); the amounts as in the file above.
TEST_F(YearlyFilesTest, RaisCheckReportShowsTheMonthsOfEachWorker) {
  std::string out = RunText(
      "command 414\nset 102 2025\nchoose 400 00003\nclick 302\npick PDF\nanswer no\nclick 301\n"
      "click 2\nclick 2\n");
  std::string pdf = root_ + "/home/Tavu/Arquivos/Tirvano.pdf";
  ASSERT_TRUE(Exists(pdf)) << out;
  std::string text;  // single spaced
  for (char c : PdfText(pdf))
    if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
  for (const char* shown :
       {"=3 00512345678907 JOSÉ CARLOS PEREIRA\n12012345672 MARIA DAS DORES SILVA\n",
        "Mai 2.000,00 Jun 2.000,00\n",
        "13º adiantamento 0,00 13º final 2.000,00 Total do ano 6.000,00\n",
        "12098765438 PEDRO ÁLVARES NUNES\n Jan 0,00 Fev 0,00 Mar 0,00 Abr 0,00 Mai 2.000,00 Jun "
        "0,00\n",
        "13º adiantamento 0,00 13º final 1.250,00 Total do ano 3.250,00\n"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_FALSE(Exists(data_ + "/Rais.dec"));
}

TEST_F(YearlyFilesTest, RaisRefusesBadInputNamingWhoAndLeavesNoFile) {
  RefusalCase cases[] = {
      {"command 414\nset 102 \"\"\nchoose 400 00003\nclick 300\nclick 2\n",
       "[RAIS] É obrigatório informar o ano-base."},
      {"command 414\nset 102 2025\nset 107 \"\"\nchoose 400 00003\nclick 300\nclick 2\n",
       "[RAIS] É obrigatório informar a inscrição do responsável."},
      // No receipt stored for 2024 though both workers were employed.
      {"command 414\nset 102 2024\nset 107 11222333000181\nchoose 400 00003\nclick 300\n"
       "click 2\n",
       "[RAIS] Empregador 00003 JOSÉ CARLOS PEREIRA: não há recibos de 2024.\\n\\nO arquivo não "
       "foi gravado."},
      // A worker of 2025 without PIS, CPF and birth date.
      {"command 104\nchoose 400 00003\ndblclick 400\ncommand 201\nset 100 33\nleave 100\n"
       "set 101 \"LUCAS SEM PIS\"\nclick 324\nset 168 01/01/2024\nleave 168\nchoose 181 101\n"
       "click 325\nchoose 213 1\nset 214 1600\nleave 214\nclick 300\ncommand 414\n"
       "set 102 2025\nset 107 11222333000181\nchoose 400 00003\nclick 300\nclick 2\n",
       "[RAIS] Trabalhador 00033 LUCAS SEM PIS: sem PIS.\\nTrabalhador 00033 LUCAS SEM PIS: sem "
       "CPF.\\nTrabalhador 00033 LUCAS SEM PIS: sem data de nascimento.\\n\\nO arquivo não foi "
       "gravado."},
  };
  ExpectRefused(cases, "Rais.dec");
}

// By hand, from the stored receipts of 2025 (salaries as in the RAIS test;
// INSS of 2025: 7,5% up to 1.518,00, 9% above):
//   PEDRO (CPF 529...): May 2.000,00 taxable, INSS 113,85 + 482,00 x 9% =
//   157,23; thirteenth 1.250,00, INSS 7,5% = 93,75.
//   MARIA (CPF 987...): May and June 2.000,00 with INSS 157,23; thirteenth
//   2.000,00 with 157,23. No IRRF withheld (under the exemption).
// Workers ordered by CPF under one IDREC; months without income empty.
TEST_F(YearlyFilesTest, DirfDeclaresTheYearsIncomeByMonthFromTheReceipts) {
  std::string out = RunText("command 415\nset 102 2025\nchoose 400 00003\nclick 300\nclick 2\n");
  EXPECT_NE(out.find("[DIRF] Arquivo Dirf.txt gravado.\\n\\nBeneficiários: 2"), std::string::npos)
      << out;
  std::vector<std::string> lines = Lines("Dirf.txt");
  EXPECT_EQ(CheckDelimitedText(DirfRecords(), ReadBytes(data_ + "/Dirf.txt")), "");
  std::vector<std::string> expected = {"DIRF|2026|2025|N|||",
                                       "RESPO||||||||",
                                       "DECPF|12345678909|JOSE CARLOS PEREIRA|N|N|N|N|N|||N|||||",
                                       "IDREC|0561|",
                                       "BPFDEC|52998224725|PEDRO ALVARES NUNES||N|N|",
                                       "RTRT|||||200000||||||||125000|",
                                       "RTPO|||||15723||||||||9375|",
                                       "BPFDEC|98765432100|MARIA DAS DORES SILVA||N|N|",
                                       "RTRT|||||200000|200000|||||||200000|",
                                       "RTPO|||||15723|15723|||||||15723|",
                                       "FIMDIRF|"};
  EXPECT_EQ(lines, expected);
  double year = 0;
  for (const std::string& v : DelimitedValues(lines[8])) year += v.empty() ? 0 : std::stod(v);
  EXPECT_DOUBLE_EQ(year, 600000);
  EXPECT_FALSE(Exists(data_ + "/Dirf.txt.part"));
}

TEST_F(YearlyFilesTest, DirfRefusesBadInputNamingWhoAndLeavesNoFile) {
  RefusalCase cases[] = {
      {"command 415\nset 102 \"\"\nchoose 400 00003\nclick 300\nclick 2\n",
       "[DIRF] É obrigatório informar o ano-calendário."},
      // The head office, by CNPJ, without the CPF of its responsible person.
      {"command 415\nset 102 2025\nchoose 400 00001\nclick 300\nclick 2\n",
       "[DIRF] O CPF do responsável pelo CNPJ deve ser informado no cadastro do empregador."},
      {"command 415\nset 102 2024\nchoose 400 00003\nclick 300\nclick 2\n",
       "[DIRF] Empregador 00003 JOSÉ CARLOS PEREIRA: não há recibos de 2024.\\n\\nO arquivo não "
       "foi gravado."},
  };
  ExpectRefused(cases, "Dirf.txt");
}

}  // namespace
}  // namespace tv
