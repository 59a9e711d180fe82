// The bank remittance: its declared layouts, its lines for bank 104 and the
// other banks, its refusals and its file, read back by the same layouts.
#include "efiles/bank/bank_records.h"
#include "efiles/bank/remittance.h"
#include "platform/sys/file.h"
#include "platform/sys/folder.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

Remittance Sample(int bank) {
  Remittance r;
  r.bank = {bank, "Caixa Econômica", "CONV123", "1234", "003", "12345678", "9"};
  r.employerName = "Confecções Aurora Ltda";
  r.generated = {10, 6, 2025};
  r.creditDate = {12, 6, 2025};
  r.number = 7;
  r.movement = 0;
  r.credits = {{"1", "José da Silva", "567", "1", "1234567", "X", 150075},
               {"2", "Zero Net", "567", "1", "1", "1", 0},
               {"3", "Ana Lúcia", "0890", "1", "00009876", "2", 99}};
  return r;
}

TEST(BankLayoutTest, EveryRecordCoversItsLineWithoutGaps) {
  for (int bank : {kCaixaBank, 341})
    for (const BankRecordLayout* l :
         {&RemittanceHeader(bank), &RemittanceDetail(bank), &RemittanceTrailer(bank)})
      EXPECT_TRUE(LayoutIsWhole(*l)) << l->name;
  EXPECT_TRUE(LayoutIsWhole(ReturnCredit()));
}

TEST(BankLayoutTest, NumericFieldsRefuseWhatDoesNotFit) {
  const BankRecordLayout l{"t", 6, {{"a", 1, 3, BankFieldFormat::Numeric, "a"},
                                {"b", 4, 3, BankFieldFormat::Alpha, "b"}}};
  std::string record, error;
  EXPECT_TRUE(WriteFixedRecord(l, {{"a", "7"}, {"b", "çãoxyz"}}, record, error));
  EXPECT_EQ(record, "007cao");
  EXPECT_FALSE(WriteFixedRecord(l, {{"a", "1234"}}, record, error));
  EXPECT_EQ(error, "a");
  EXPECT_FALSE(WriteFixedRecord(l, {{"a", "1x"}}, record, error));
  FieldValues v;
  EXPECT_FALSE(ReadFixedRecord(l, "0a7xyz", v, error));
  EXPECT_FALSE(ReadFixedRecord(l, "007xy", v, error));
}

TEST(RemittanceTest, LinesOf104AndOtherBanksAre150WithZeroAmountsLeftOut) {
  for (int bank : {kCaixaBank, 341}) {
    std::vector<std::string> lines;
    Refusal refusal;
    ASSERT_TRUE(RemittanceLines(Sample(bank), lines, refusal)) << bank;
    ASSERT_EQ(lines.size(), 4u);  // header, two details, trailer
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 150u) << l;
    EXPECT_EQ(lines[0].substr(0, 22), "A1CONV123             ");
    EXPECT_EQ(lines[0].substr(22, 20), "CONFECCOES AURORA LT");
    EXPECT_EQ(lines[0].substr(65, 17), "20250610000007" "04F");
    EXPECT_EQ(lines[1].substr(44, 25), "20250612000000000150075" "03");
    EXPECT_EQ(lines[2].substr(52, 15), "000000000000099");
    EXPECT_EQ(lines[3].substr(0, 24), "Z000004" "00000000000150174");
  }
  std::vector<std::string> lines;
  Refusal refusal;
  RemittanceLines(Sample(kCaixaBank), lines, refusal);
  EXPECT_EQ(lines[0].substr(98, 19), "1234" "003" "12345678" "9PP ");
  EXPECT_EQ(lines[1].substr(26, 18), "0567" "001" "01234567" "X  ");
  EXPECT_EQ(lines[2].substr(143, 7), "0000020");
  EXPECT_EQ(lines[3].substr(143, 7), "000003 ");
  RemittanceLines(Sample(341), lines, refusal);
  EXPECT_EQ(lines[1].substr(26, 18), "0567" "000" "0001234567" "X");
  EXPECT_EQ(lines[2].substr(69, 49), "ANA LUCIA" + std::string(40, ' '));
}

TEST(RemittanceTest, AccountsThatDoNotFitAreRefused) {
  struct Case {
    int bank;
    std::string employerAccount, workerAccount, digit, message;
  } cases[] = {
      {kCaixaBank, "123456789", "1", "1", "Conta do empregador excede o tamanho máximo."},
      {kCaixaBank, "1", "123456789", "1", "Conta do trabalhador excede o tamanho máximo."},
      {341, "1", "12345678901", "1", "Conta do trabalhador excede o tamanho máximo."},
      {341, "123456789", "1234567890", "1", ""},
      {341, "1", "1", "12", "Dígito verificador da conta só pode ter 1 caracter."},
  };
  for (const Case& c : cases) {
    Remittance r = Sample(c.bank);
    r.bank.account = c.employerAccount;
    r.credits[2].account = c.workerAccount;
    r.credits[2].accountDigit = c.digit;
    std::vector<std::string> lines;
    Refusal refusal;
    EXPECT_EQ(RemittanceLines(r, lines, refusal), c.message.empty()) << c.message;
    EXPECT_EQ(refusal.text, c.message);
    if (!c.message.empty()) {
      EXPECT_EQ(refusal.caption, "Conta");
    }
  }
}

class RemittanceFileTest : public test::HeadlessTest {};

TEST_F(RemittanceFileTest, FileIsReadBackAndReplacesTheOlderRemittance) {
  sys::MakeFolder("out");
  { sys::File::OpenTruncate("out/Remessa104.1.1.6.rem").Write("old"); }
  { sys::File::OpenTruncate("out/Other.txt").Write("kept"); }
  const std::string path = WriteRemittanceFile(nullptr, "out", Sample(kCaixaBank));
  EXPECT_EQ(path, "out/Remessa104.123456789.7.rem");
  RemittanceContents back;
  ASSERT_TRUE(ReadRemittance(path, kCaixaBank, back));
  EXPECT_EQ(back.number, 7);
  ASSERT_EQ(back.credits.size(), 2u);
  EXPECT_EQ(back.credits[0].name, "JOSE DA SILVA");
  EXPECT_EQ(back.total, 150174);
  std::vector<std::string> names;
  for (const sys::FolderEntry& e : sys::ListFolder("out")) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Other.txt", "Remessa104.123456789.7.rem"}));
  // Read by another bank's layout the file is not a remittance.
  EXPECT_FALSE(ReadRemittance(path, 341, back));
}

TEST_F(RemittanceFileTest, RefusedRemittanceLeavesNoFile) {
  sys::MakeFolder("out");
  Remittance r = Sample(341);
  r.credits[0].accountDigit = "12";
  EXPECT_EQ(WriteRemittanceFile(nullptr, "out", r), "");
  EXPECT_EQ(LastBoxText(), "Dígito verificador da conta só pode ter 1 caracter.");
  EXPECT_TRUE(sys::ListFolder("out").empty());
}

}  // namespace
}  // namespace tv
