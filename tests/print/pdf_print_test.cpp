// A small listing printed to the built-in "PDF" printer and read back with
// poppler's pdftotext, pdfinfo and pdffonts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "print/fit_columns.h"
#include "print/line_primitives.h"
#include "print/page_header.h"
#include "print/print_job.h"
#include "print/text_primitives.h"
#include "tests/print/pdf_fixture.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

TEST_F(PdfPrint, AListingOfTwoPagesReadsBackWithItsTextAndFonts) {
  // The fixture set printer mode 3, so opening runs BOXPRIDLG; this script picks "PDF" and presses
  // button 1 to accept.
  Script("choose 100 PDF\nclick 1\n");
  PrintContext ctx;
  // The paper is 2100 x 2970 tenths of a millimetre, and the last argument names the file the
  // checks below look for.
  ASSERT_TRUE(
      OpenPrintJob(nullptr, ctx, "Tirvano", kFontKindFixed, 2100, 2970, "Folha 03-2025.pdf"))
      << Output();
  ASSERT_TRUE(FitColumns(nullptr, ctx, 86));
  for (int page = 1; page <= 2; ++page) {
    ctx.surface->StartPage();
    ctx.pageNumber = page;
    int y = PageHeader(ctx, ctx.left, ctx.top, "Folha de Pagamento", 1, 0);
    DrawLine(ctx, ctx.left, y, ctx.pageWidth - ctx.left, y);
    y += ctx.lineHeight;
    for (int i = 1; i <= 3; ++i, y += ctx.lineHeight) {
      std::string code = std::to_string(page * 10 + i);
      TextLeft(*ctx.surface, ctx.left, y, "00" + code + "  Trabalhador número " + code);
      TextRight(*ctx.surface, ctx.pageWidth - ctx.left, y, "1.234,5" + std::to_string(i));
    }
    ctx.surface->EndPage();
  }
  ASSERT_TRUE(ClosePrintJob(ctx));

  fs::path pdf = fs::path(Folder()) / "Arquivos" / "Folha 03-2025.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << Output();
  // After closing, only the finished name exists, with no ".part" file left beside it.
  EXPECT_FALSE(fs::exists(pdf.string() + ".part"));
  std::string quoted = "'" + pdf.string() + "'";
  EXPECT_NE(CommandOutput("pdfinfo " + quoted).find("Pages:           2"), std::string::npos);

  std::string text = CommandOutput("pdftotext -layout " + quoted + " -");
  EXPECT_NE(text.find("Folha de Pagamento"), std::string::npos) << text;
  // Page 2's header ends with the web address, a dash and the page number; " +" allows the spacing
  // pdftotext -layout puts between them.
  EXPECT_TRUE(std::regex_search(text, std::regex("www\\.tirvano\\.com\\.br +- +2"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("0023 +Trabalhador número 23 +1\\.234,53")))
      << text;
  // The three rows have equal length, so their offsets grow by a fixed step and the third row
  // starts exactly two steps after the first.
  EXPECT_EQ(text.find("0013"), text.find("0011") + 2 * (text.find("0012") - text.find("0011")));

  std::string fonts = CommandOutput("pdffonts " + quoted);
  EXPECT_NE(fonts.find("LiberationMono"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("LiberationSerif"), std::string::npos) << fonts;
  // Parsed as in FontsNotEmbedded: the header gives the "emb" column, the rule under it is
  // skipped, and each font row must read "yes" there.
  std::istringstream rows(fonts);
  std::string header, row;
  std::getline(rows, header);
  size_t emb = header.find("emb");
  std::getline(rows, row);  // the rule under the header
  while (std::getline(rows, row)) EXPECT_EQ(row.substr(emb, 3), "yes") << row;  // embedded
}

TEST_F(PdfPrint, AnOutputFolderThatCannotBeWrittenLeavesNothingBehind) {
  std::ofstream(fs::path(Folder()) / "Arquivos") << "not a folder";
  Script("choose 100 PDF\nclick 1\n");
  PrintContext ctx;
  EXPECT_FALSE(OpenPrintJob(nullptr, ctx, "Tirvano", kFontKindFixed, 0, 0));
  EXPECT_EQ(Output(), "[StartDoc] Erro ao iniciar o documento. -> ok\n");
  // The working folder still holds just two entries, so the failed job left no partial PDF or
  // other file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace tv::test
