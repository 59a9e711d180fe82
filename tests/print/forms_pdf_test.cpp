// A salary receipt and a label sheet printed to the built-in "PDF" printer
// and read back with poppler: text, page count, positions and fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "print/forms/label_sheet.h"
#include "print/forms/receipt_form.h"
#include "tests/print/pdf_fixture.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

TEST_F(PdfPrint, AReceiptReadsBackWithItsLinesAmountsAndNetInWords) {
  ReceiptSheet s;
  s.title = "Recibo de Salário";
  s.titleSuffix = " DE SALÁRIO";
  s.employerName = "Padaria Central Ltda";
  s.inscription = "CNPJ: 11.222.333/0001-81";
  s.competence = "03/2025";
  s.worker = "00007 - Maria da Silva";
  s.jobTitle = "Padeira";
  // Each line gives code, description, reference, amount and a deduction flag. The amounts are
  // whole reais, so 2500 prints as "2.500,00".
  s.lines = {{1, "Salário", "30,00", 2500, false}, {501, "INSS", "9,00", 225, true}};
  s.earnings = 2500;
  s.deductions = 225;
  s.net = 2275;
  s.message = "Feliz aniversário";
  // The script chooses the PDF printer in control 100 and then clicks control 1.
  Script("choose 100 PDF\nclick 1\n");
  ASSERT_TRUE(PrintReceiptSheets(nullptr, {s}, {}, "Recibo de Salário 03-2025.pdf")) << Output();

  std::string pdf = OutputPdf("Recibo de Salário 03-2025.pdf");
  ASSERT_TRUE(fs::exists(pdf)) << Output();
  // No ".part" file may remain beside the finished PDF.
  EXPECT_FALSE(fs::exists(pdf + ".part"));
  EXPECT_NE(CommandOutput("pdfinfo '" + pdf + "'").find("Pages:           1"), std::string::npos);
  // The -layout option keeps each printed row on one text line, so the " +" gaps in the patterns
  // can match across its columns.
  std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
  const char* expected[] = {
      "RECIBO DE PAGAMENTO DE SALÁRIO",
      "001 +Salário +30,00 +2\\.500,00",
      "501 +INSS +9,00 +225,00",
      "Padaria Central Ltda",
      "CNPJ: 11\\.222\\.333/0001-81",
      "Competência: 03/2025",
      "00007 - Maria da Silva +Padeira",
      "Feliz aniversário",
      "2\\.500,00 +225,00",
      "\\(Dois mil duzentos e setenta e cinco reais\\)",
  };
  for (const char* e : expected) {
    std::regex re(e);
    auto matches =
        std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator());
    // Exactly two matches are required because the single page carries the receipt twice.
    EXPECT_EQ(matches, 2) << e << "\n" << text;  // both copies
  }
  // An empty answer means every font in the PDF is embedded.
  EXPECT_EQ(FontsNotEmbedded(pdf), "");
  EXPECT_NE(CommandOutput("pdffonts '" + pdf + "'").find("LiberationSans"), std::string::npos);
}

TEST_F(PdfPrint, ALabelSheetPutsItsLabelsAtThePitchesOfTheGeometry) {
  // The shipped geometry: 2 labels of 107 mm pitch a row, rows 25,4 mm apart.
  Script("choose 100 PDF\nclick 1\n");
  ASSERT_TRUE(PrintAddressLabels(nullptr, {"Ana", "Bia", "Caio"}, 1)) << Output();
  std::string pdf = OutputPdf("Etiquetas de Endereço.pdf");
  ASSERT_TRUE(fs::exists(pdf)) << Output();
  std::string boxes = CommandOutput("pdftotext -bbox '" + pdf + "' -");
  auto corner = [&](const std::string& word) {
    std::smatch m;
    // The pattern reads a word's xMin and yMin, in points, from the -bbox output of pdftotext.
    std::regex re("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + word + "<");
    EXPECT_TRUE(std::regex_search(boxes, m, re)) << word << "\n" << boxes;
    return std::make_pair(std::atof(m[1].str().c_str()), std::atof(m[2].str().c_str()));
  };
  auto ana = corner("Ana"), bia = corner("Bia"), caio = corner("Caio");
  // Points per millimetre, about 2.835, so a pitch of 107 mm is about 303.3 points.
  const double mm = 72 / 25.4;
  EXPECT_NEAR(ana.first, 2 * mm, 1.0);  // left margin from the paper edge
  EXPECT_NEAR(bia.first - ana.first, 107 * mm, 1.0);
  EXPECT_NEAR(bia.second, ana.second, 0.5);
  // Caio starts the next row in Ana's column, since a row holds only two labels.
  EXPECT_NEAR(caio.first, ana.first, 0.5);
  EXPECT_NEAR(caio.second - ana.second, 25.4 * mm, 1.0);
  EXPECT_EQ(FontsNotEmbedded(pdf), "");
}

}  // namespace
}  // namespace tv::test
