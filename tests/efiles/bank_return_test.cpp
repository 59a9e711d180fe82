// The bank's returns: the 150-character return read by the declared layout,
// its refusals, the reconciliation with the remittance and the DCN return.
#include "efiles/bank/bank_return.h"

#include <fstream>

#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// Builds a 150-column credit line. The kind letter sits at column 0 and the worker key follows,
// space-padded to column 44. Then come the date 20250605, the amount in cents zero-padded to 15
// digits, the two-character code, the bank's text, and space padding to the end. For example,
// cents "99" becomes thirteen zeros followed by 99.
std::string Credit(char kind, const std::string& worker, const std::string& cents,
                   const std::string& code) {
  std::string line = std::string(1, kind) + worker;
  line.resize(44, ' ');
  line += "20250605" + std::string(15 - cents.size(), '0') + cents + code + "TEXTO DO BANCO";
  line.resize(150, ' ');
  return line;
}

// Builds the header: "A2", spaces up to column 73, the file number from column 73 on, and padding
// to 150 columns.
std::string Header(const std::string& number) {
  std::string line = "A2";
  line.resize(73, ' ');
  line += number;
  line.resize(150, ' ');
  return line;
}

class BankReturnTest : public test::HeadlessTest {
 protected:
  // Opened in binary so each line ends exactly with `end`; the default end is CR LF.
  void Write(const std::string& name, const std::vector<std::string>& lines,
             const std::string& end = "\r\n") {
    std::ofstream out(name, std::ios::binary);
    for (const std::string& l : lines) out << l << end;
  }
};

TEST_F(BankReturnTest, CreditLinesAreListedAndTotalled) {
  // The same file is written with CR LF and then with LF alone, and both must read identically.
  for (const char* end : {"\r\n", "\n"}) {
    Write("r.ret", {Header("000007"), Credit('F', "00001", "150075", "00"),
                    Credit('E', "00002", "99", "15"), "Z" + std::string(149, ' ')}, end);
    ReturnFile file;
    int badLine = -1;
    ASSERT_EQ(ReadReturn150("r.ret", file, badLine), ReturnStatus::Read);
    EXPECT_EQ(file.number, 7);
    // The total is the sum of the credits in cents: 150075 + 99 = 150174.
    EXPECT_EQ(file.total, 150174);
    ASSERT_EQ(file.credits.size(), 2u);
    // A listed line shows the kind and code, the bank's text, the worker, the date as dd/mm/yyyy
    // and the amount as 1.500,75.
    EXPECT_EQ(ReturnListLine(file.credits[0]),
              "F00TEXTO DO BANCO            00001                     05/06/2025      1.500,75 F00");
  }
}

TEST_F(BankReturnTest, LinesOutsideTheLayoutStopNamingTheirLine) {
  std::string bytes = Credit('F', "00003", "1", "00");
  // Puts a control byte inside the bank text area of an otherwise valid credit.
  bytes[100] = '\x01';
  const struct {
    std::vector<std::string> lines;
    int line;
  } cases[] = {
      {{Header("000001"), Credit('F', "1", "1", "00"), std::string(240, 'F')}, 3},
      {{Header("000001"), bytes}, 2},
      {{std::string(290, ' ')}, 1},
      {{Header("000001"), Credit('F', "1", "1x", "00")}, 2},
  };
  for (const auto& c : cases) {
    Write("r.ret", c.lines);
    ReturnFile file;
    // Starts at 0 so a reader that never sets the line cannot match any expected number.
    int badLine = 0;
    EXPECT_EQ(ReadReturn150("r.ret", file, badLine), ReturnStatus::BadLine);
    EXPECT_EQ(badLine, c.line);
  }
  ReturnFile file;
  int badLine = 0;
  EXPECT_EQ(ReadReturn150("missing.ret", file, badLine), ReturnStatus::NotFound);
}

TEST_F(BankReturnTest, ReconciliationMarksPaidRefusedAndMissing) {
  RemittanceContents sent;
  // The remittance has three credits and the return has three. Returned code "00" counts as paid
  // and "15" as refused with its description. 00003 never comes back, and 00009 was never sent.
  // That gives one line per sent credit plus one for the stray return, four in all.
  sent.credits = {{"00001", "ANA", "", "", "", "", 100},
                  {"00002", "BRUNO", "", "", "", "", 200},
                  {"00003", "CARLA", "", "", "", "", 300}};
  ReturnFile back;
  back.credits = {{'F', "00001", "", "00", "", 100},
                  {'F', "00002", "", "15", "", 200},
                  {'F', "00009", "", "00", "", 900}};
  const std::vector<std::string> lines = ReconciliationLines(sent, back);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 4), "Pago");
  EXPECT_NE(lines[1].find("Recusado 15 Dígito da conta inválido"), std::string::npos);
  EXPECT_NE(lines[2].find("Não retornado"), std::string::npos);
  EXPECT_EQ(lines[3].rfind("00009", 0), 0u);
  EXPECT_NE(lines[3].find("Não consta da remessa"), std::string::npos);
}

TEST_F(BankReturnTest, DcnListsCode0195AndReturnValues) {
  auto line = [](const std::string& code, const std::string& name, const std::string& value) {
    // A 290-column DCN line: the code at column 45, the name at 53, an 11-digit number at 265 and
    // a 4-digit value at 276.
    std::string l(290, ' ');
    l.replace(45, 4, code);
    l.replace(53, name.size(), name);
    l.replace(265, 11, "12345678901");
    l.replace(276, 4, value);
    return l;
  };
  Write("d.ret", {line("0195", "ANA", "0000"), line("0200", "BRUNO", "0000"),
                  line("0200", "CARLA", "0012")});
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadDcnReturn("d.ret", lines));
  // Only two lines are listed: the 0195 line even though its value is 0000, and the 0200 line with
  // a nonzero value. BRUNO's 0200 line with 0000 is left out.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "0195 ANA                                      12345678901 0000");
  EXPECT_EQ(lines[1].substr(0, 10), "0200 CARLA");
  // A missing file reads as false.
  EXPECT_FALSE(ReadDcnReturn("missing.ret", lines));
}

}  // namespace
}  // namespace tv
