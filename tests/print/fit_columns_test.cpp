// Listing fonts on the recording printer: 600 dpi, "Courier New" 10 pt is 49
// pixels a character, margins of 118 pixels.
#include "print/fit_columns.h"

#include <gtest/gtest.h>

#include "tests/print/print_fixture.h"

namespace tv::test {
namespace {

class FitColumnsTest : public PrintTest {
 protected:
  bool Fit(int printableWidth, int columns) {
    driver_->geometry.printableWidth = printableWidth;
    EXPECT_TRUE(Open());
    bool fits = FitColumns(nullptr, ctx_, columns);
    ClosePrintJob(ctx_);
    return fits;
  }
  std::vector<std::string> FacesTried() {
    std::vector<std::string> faces;
    for (const gdi::FontSpec& f : Doc().fontsSelected) faces.push_back(f.face);
    return faces;
  }
};

TEST_F(FitColumnsTest, ChoosesTheFontAndCentresWideListings) {
  struct Case {
    int pageWidth, columns;
    int charWidth;  // forced width, 0 = natural
    int left;
  } cases[] = {
      {4760, 80, 0, 420},   // centred: (4760 - 80 x 49) / 2
      {4760, 70, 0, 118},   // under 80 columns: not centred
      {4760, 99, 43, 251},  // squeezed against 86 reference columns (page under 220 mm)
      {4760, 150, 28, 280},
      {7000, 150, 38, 650},  // a page wider than 220 mm: 114 reference columns
      {7000, 80, 0, 118},    // a centring margin of 35 mm or more keeps the margin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pageWidth) + " " + std::to_string(c.columns));
    EXPECT_TRUE(Fit(c.pageWidth, c.columns));
    EXPECT_EQ(Doc().fontsSelected.back().face, "Courier New");
    EXPECT_EQ(Doc().fontsSelected.back().charWidth, c.charWidth);
    EXPECT_EQ(ctx_.left, c.left);
  }
  EXPECT_EQ(Output(), "");
}

TEST_F(FitColumnsTest, NoColumnsKeepsTheFontAndTooManyAreRefused) {
  ASSERT_TRUE(Open());
  size_t selected = Doc().fontsSelected.size();
  EXPECT_TRUE(FitColumns(nullptr, ctx_, 0));
  EXPECT_EQ(Doc().fontsSelected.size(), selected);
  ClosePrintJob(ctx_);

  EXPECT_FALSE(Fit(4760, 10000));
  EXPECT_EQ(Doc().fontsSelected.back().pixelHeight, 50);  // 6 pt was the last try
  EXPECT_EQ(Output(), "[Aviso] A fonte selecionada é muito larga e não cabe o texto. -> ok\n");
}

TEST_F(FitColumnsTest, PrinterResidentFacesAreTriedOnlyForADraftFont) {
  EXPECT_TRUE(Fit(4760, 99));
  for (const std::string& face : FacesTried()) EXPECT_EQ(face.find("Draft"), std::string::npos);

  PrintFont draft = DefaultPrintFont(kFontKindFixed);
  draft.font.face = "Draft 10cpi";
  ASSERT_EQ(WriteConfigBytes(ConfigFieldOffset(kCfgFirstFont), FormatFontBlock(draft)),
            ConfigWrite::Ok);
  EXPECT_TRUE(Fit(4760, 99));
  std::vector<std::string> expected = {"Draft 10cpi", "Draft 12cpi", "Draft 12cpi", "Draft 15cpi",
                                       "Draft 17cpi", "Draft 20cpi", "Courier New"};
  EXPECT_EQ(FacesTried(), expected);
}

}  // namespace
}  // namespace tv::test
