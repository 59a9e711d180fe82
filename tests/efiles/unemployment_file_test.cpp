// SeguroDesemprego.SD: the three lines read back through the layouts the
// writer uses, the conversions of the items, the checks in their order, and
// nothing left behind by a refusal.
#include "efiles/unemployment_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {
namespace {

// The fixture keeps one worker record in memory and writes the employer file in SetUp, so each
// test edits worker_ or window_ and then calls Build, which serializes the record again before
// every run.
class UnemploymentFile : public HeadlessTest {
 protected:
  // The base SetUp has to run first, so that the headless backend and the working folder exist
  // before the register files are written into it.
  void SetUp() override {
    HeadlessTest::SetUp();
    WriteEmployer("11.222.333/0001-81");
    // Keys are register field indices, as BuildRecord takes them. Formatted values such as
    // "787.789.328-07" are expected back as digits only, here cpf "78778932807".
    worker_ = {{kWorkerCode, "00007"},
               {kWorkerName, "Maria da Silva"},
               {3, "Rua das Flores"},
               {8, "01310-100"},
               {10, "SP"},
               {15, "11"},
               {16, "3333-4444 ramal 12"},
               {18, "787.789.328-07"},
               {19, "1792174218-0"},
               {20, "123456"},
               {21, "0012"},
               {22, "SP"},
               {29, "20/07/1993"},
               {38, "Joana da Silva"},
               {39, "F"},
               {42, "12"},
               {kWorkerEmployer, "00001"},
               {kWorkerAdmissionDate, "21/12/2021"},
               {89, "44:00"},
               {kWorkerLeavingDate, "31/05/2025"}};
    // Index 0 reads back as salary3 and index 1 as salary2, in cents padded to ten digits:
    // "1.500,00" gives "0000150000". The empty index 2 gives ten zeros as salary1.
    window_.salaries[0] = "1.500,00";
    window_.salaries[1] = "1.518,00";
    window_.salaries[2] = "";
    // Only the leading code of this choice text reaches the line, where it reads back as
    // indemnifiedNotice "1".
    window_.indemnifiedNotice = "1 - Sim";
  }
  // The employer file is rewritten whole with just code, name and document, so a test can swap the
  // CNPJ and run again.
  void WriteEmployer(const std::string& cnpj) {
    WriteFileBytes(kEmployerFile, BuildRecord(EmployerRegister(), {{kEmployerCode, "00001"},
                                                                   {kEmployerName, "Aurora"},
                                                                   {kEmployerDocument, cnpj}}));
  }
  // The worker file is rewritten on every call, so changes made to worker_ after SetUp reach the
  // builder. When a check fails, the builder returns an empty string and puts the message in
  // refusal.
  std::string Build(std::string& refusal) {
    WriteFileBytes(kWorkerFile, BuildRecord(WorkerRegister(), worker_));
    return BuildUnemploymentFile(0, window_, refusal);
  }
  std::map<int, std::string> worker_;
  SdWindowValues window_;
};

TEST_F(UnemploymentFile, ThreeLinesOf300CharactersTheTrailerWithoutLineEnd) {
  std::string refusal;
  const std::string file = Build(refusal);
  ASSERT_EQ(refusal, "");
  // Three 300-character lines plus two CRLF separators come to 904 bytes. A CRLF after the trailer
  // would make the size 906.
  ASSERT_EQ(file.size(), 3 * 300 + 4u);
  EXPECT_EQ(file.substr(300, 2), "\r\n");
  EXPECT_EQ(file.substr(602, 2), "\r\n");
  // The offsets follow from the separators: the header is 0 to 299, the worker line starts at 302
  // after the first CRLF, and the trailer starts at 604 after the second.
  const std::string header = file.substr(0, 300), line = file.substr(302, 300),
                    trailer = file.substr(604);
  EXPECT_EQ(header.substr(0, 20), "00111222333000181001");
  // Everything past the first 20 characters of the header must be spaces.
  EXPECT_EQ(header.find_first_not_of(' ', 20), std::string::npos);
  EXPECT_EQ(trailer, "9900001" + std::string(293, ' '));

  // Reading through the writer's own layout gives a map from item name to text, so each item is
  // checked at its position without hard-coded offsets.
  std::map<std::string, std::string> v = ReadSdLine(SdWorkerLayout(), line);
  const std::map<std::string, std::string> expected = {
      {"cpf", "78778932807"},
      {"name", PadField("Maria da Silva", 40)},
      {"numberComplement", "-" + std::string(15, ' ')},  // no number, no complement
      {"cep", "01310100"},
      {"ddd", "11"},
      {"phone", "33334444"},  // the first run of at least 8 digits
      {"pis", "17921742180"},
      {"ctpsNumber", "00123456"},
      {"ctpsSeries", "00012"},
      {"cbo", "000000"},
      {"admission", "21122021"},
      {"exit", "31052025"},
      {"sex", "2"},
      {"schooling", "11"},
      {"birth", "20071993"},
      {"weeklyHours", "44"},
      {"salary3", "0000150000"},
      {"salary2", "0000151800"},
      {"salary1", "0000000000"},
      {"indemnifiedNotice", "1"},
  };
  // The item name is streamed with each failure so a mismatch names the item it came from.
  for (const auto& [name, value] : expected) EXPECT_EQ(v[name], value) << name;
  EXPECT_EQ(line.substr(0, 2), "01");
  // 261 to 272: "00", "0", the indemnified notice, "000", "0000", "0"; then spaces.
  EXPECT_EQ(line.substr(260, 12), "000100000000");
  // Nothing may follow the fixed block that ends at position 272.
  EXPECT_EQ(line.find_first_not_of(' ', 272), std::string::npos);
}

// Each case changes only field 42 and rebuilds the file. Traced by the table: empty, "00" and "01"
// all give "01"; "10" gives "09"; "12" and "13" give "11".
TEST_F(UnemploymentFile, SchoolingCodes) {
  const struct {
    const char* field;
    const char* code;
  } cases[] = {{"", "01"},   {"00", "01"}, {"01", "01"}, {"09", "09"},
               {"10", "09"}, {"12", "11"}, {"13", "11"}};
  for (const auto& c : cases) {
    worker_[42] = c.field;
    std::string refusal;
    const std::string file = Build(refusal);
    EXPECT_EQ(ReadSdLine(SdWorkerLayout(), file.substr(302, 300))["schooling"], c.code) << c.field;
  }
}

TEST_F(UnemploymentFile, ChecksInOrderAndNothingKeptOnARefusal) {
  // The output file is preloaded with unrelated bytes so the test can show that a refusal leaves
  // it untouched.
  WriteFileBytes(kUnemploymentFileName, "the file of another worker");
  // With both the mother's name and field 21 empty, the first refusal must name the mother, which
  // shows that check runs before the CTPS one.
  worker_[38] = "";
  worker_[21] = "";
  std::string refusal;
  EXPECT_EQ(Build(refusal), "");
  EXPECT_EQ(refusal, "O nome da mãe é obrigatório.");
  worker_[38] = "Joana";
  EXPECT_EQ(Build(refusal), "");
  EXPECT_EQ(refusal, "A CTPS (número, série e UF) é obrigatória.");
  WriteEmployer("11.111.111/1111-11");  // a check digit wrong and no CEI
  // WriteUnemploymentFile reads the register files that are on disk, not worker_. With a null
  // parent it reports through Output with the "[SD]" prefix and returns false.
  EXPECT_FALSE(WriteUnemploymentFile(nullptr, 0, window_));
  EXPECT_NE(Output().find("[SD] O CNPJ/CEI do empregador é obrigatório."), std::string::npos)
      << Output();
  EXPECT_EQ(FileBytes(kUnemploymentFileName), "the file of another worker");
  // A refusal may leave neither the target changed nor a ".part" temporary beside it.
  EXPECT_FALSE(std::filesystem::exists(std::string(kUnemploymentFileName) + ".part"));

  WriteEmployer("11.222.333/0001-81");
  worker_[21] = "0012";
  // The worker file is written directly because WriteUnemploymentFile, unlike Build, does not
  // serialize worker_.
  WriteFileBytes(kWorkerFile, BuildRecord(WorkerRegister(), worker_));
  EXPECT_TRUE(WriteUnemploymentFile(nullptr, 0, window_));
  EXPECT_NE(Output().find("[Seguro Desemprego] Arquivo SeguroDesemprego.SD gerado com sucesso."),
            std::string::npos);
  // The written file has the same 904 bytes as the string that Build returned.
  EXPECT_EQ(FileBytes(kUnemploymentFileName).size(), 904u);
}

}  // namespace
}  // namespace tv::test
