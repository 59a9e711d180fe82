// The built-in "PDF" printer of the system driver (Qt, offscreen platform).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/gdi/printer_driver.h"

namespace tv::gdi {
namespace {

namespace fs = std::filesystem;

class PdfPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tvgdi.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::unique_ptr<PrintSurface> Open(const std::string& path, PaperChoice paper = {}) {
    return driver_->Open({kPdfPrinter, "Tirvano", paper, path});
  }

  std::unique_ptr<PrinterDriver> driver_ = MakeSystemPrinterDriver();
  fs::path folder_;
};

// A machine without CUPS (or whose CUPS names no default) prints with
// printer mode 0 all the same.
TEST_F(PdfPrinter, IsTheDefaultWhenTheSystemNamesNone) {
  setenv("CUPS_SERVER", (folder_ / "no-cups.sock").c_str(), 1);
  unsetenv("LPDEST");
  unsetenv("PRINTER");
  EXPECT_EQ(driver_->DefaultPrinter(), std::optional<std::string>(kPdfPrinter));
}

TEST_F(PdfPrinter, IsAlwaysListedAndHasNoUnprintableMargin) {
  std::vector<std::string> printers = driver_->Printers();
  EXPECT_NE(std::find(printers.begin(), printers.end(), "PDF"), printers.end());

  auto a4 = Open((folder_ / "a.pdf").string());
  ASSERT_TRUE(a4);
  EXPECT_EQ(a4->DpiX(), 600);
  EXPECT_EQ(a4->DpiY(), 600);
  // Sizes within a typographic point (8 pixels) of the paper's.
  EXPECT_NEAR(a4->PrintableWidth(), 4961, 8);  // 210 mm
  EXPECT_NEAR(a4->PrintableHeight(), 7016, 8);
  EXPECT_EQ(a4->OffsetX(), 0);
  EXPECT_EQ(a4->OffsetY(), 0);

  auto landscape = Open((folder_ / "b.pdf").string(), ChoosePaper(-1, 0));
  EXPECT_GT(landscape->PrintableWidth(), landscape->PrintableHeight());
  auto user = Open((folder_ / "c.pdf").string(), ChoosePaper(1000, 1500));
  EXPECT_NEAR(user->PrintableWidth(), 2362, 8);
  EXPECT_NEAR(user->PrintableHeight(), 3543, 8);
}

TEST_F(PdfPrinter, WritesUnderATemporaryNameUntilTheDocumentEnds) {
  fs::path pdf = folder_ / "Recibos.pdf";
  auto dc = Open(pdf.string());
  ASSERT_TRUE(dc->StartDoc());
  ASSERT_TRUE(dc->StartPage());
  dc->SelectFont({"Courier New", 100});
  dc->DrawText(100, 100, "Folha de pagamento");
  dc->DrawLine(100, 300, 2000, 300, 4);
  ASSERT_TRUE(dc->EndPage());
  EXPECT_FALSE(fs::exists(pdf));
  ASSERT_TRUE(dc->EndDoc());
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  std::ifstream in(pdf, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

TEST_F(PdfPrinter, AJobThatStopsOrCannotStartLeavesNoFile) {
  fs::path pdf = folder_ / "Parcial.pdf";
  {
    auto dc = Open(pdf.string());
    ASSERT_TRUE(dc->StartDoc());
    dc->StartPage();
    dc->DrawText(0, 0, "meio");
  }  // dropped without EndDoc
  {
    auto dc = Open(pdf.string());
    ASSERT_TRUE(dc->StartDoc());
    dc->AbortDoc();
  }
  EXPECT_TRUE(fs::is_empty(folder_));

  auto nowhere = Open((folder_ / "falta" / "x.pdf").string());
  EXPECT_FALSE(nowhere->StartDoc());
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(PdfPrinter, WindowsFaceNamesMeasureAsTheirMetricCompatibleFaces) {
  auto dc = Open((folder_ / "f.pdf").string());
  dc->SelectFont({"Courier New", 100});
  EXPECT_EQ(dc->TextWidth("X"), 60);  // every character 0.6 em
  EXPECT_EQ(dc->TextWidth("iiii"), dc->TextWidth("MMMM"));
  dc->SelectFont({"Courier New", 100, 30});  // squeezed to a forced width
  EXPECT_NEAR(dc->TextWidth("XXXXXXXXXX"), 300, 10);
  dc->SelectFont({"Times New Roman", 100});
  int times = dc->TextWidth("Salário");
  dc->SelectFont({"Arial", 100});
  EXPECT_NE(times, dc->TextWidth("Salário"));
  EXPECT_LT(dc->TextWidth("iiii"), dc->TextWidth("MMMM"));
}

}  // namespace
}  // namespace tv::gdi
