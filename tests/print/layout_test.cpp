// Positions, clipping, shrinking, lines and the page header on the recording
// printer (600 dpi, 118 pixels unprintable; "Courier New" 10 pt is 83 pixels
// high and 49 pixels a character).
#include <gtest/gtest.h>

#include "print/font_select.h"
#include "print/line_primitives.h"
#include "print/page_header.h"
#include "print/text_primitives.h"
#include "print/units.h"
#include "tests/print/print_fixture.h"

namespace tv::test {
namespace {

class PrintLayout : public PrintTest {
 protected:
  // Every test starts with a job open on a started page. TearDown closes it even when the test
  // reopened it.
  void SetUp() override {
    PrintTest::SetUp();
    ASSERT_TRUE(Open());
    ctx_.surface->StartPage();
  }
  void TearDown() override {
    ClosePrintJob(ctx_);
    PrintTest::TearDown();
  }
  gdi::PrintSurface& dc() { return *ctx_.surface; }
};

// At 600 dpi, 10 mm is 236 pixels. A relative value subtracts the 118 unprintable pixels, so 210
// mm gives 4960 - 118 = 4842. A relative 1 mm, 23 - 118, is clamped to 0.
TEST_F(PrintLayout, TenthsOfMillimetreBecomePixelsOfThePrintableArea) {
  struct Case {
    int tenths;
    bool relative;
    int pixels;
  } cases[] = {
      {100, false, 236}, {100, true, 118}, {2100, true, 4842}, {10, true, 0},  // never below 0
      {0, false, 0},     {-50, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TenthsToPixelsX(ctx_, c.tenths, c.relative), c.pixels) << c.tenths;
    EXPECT_EQ(TenthsToPixelsY(ctx_, c.tenths, c.relative), c.pixels) << c.tenths;
  }
  driver_->geometry.dpiY = 300;
  driver_->geometry.offsetY = 50;
  ClosePrintJob(ctx_);
  ASSERT_TRUE(Open());
  // At 300 dpi with an offset of 50, 10 mm is 118 - 50 = 68 vertically, while X keeps 600 dpi and
  // gives 118. 148.5 mm is 1753 pixels.
  EXPECT_EQ(TenthsToPixelsY(ctx_, 100, true), 68);
  EXPECT_EQ(TenthsToPixelsX(ctx_, 100, true), 118);
  EXPECT_EQ(PageMiddleY(ctx_), 1753 - 50);  // 148.5 mm
}

TEST_F(PrintLayout, TextIsPlacedByItsStartCentreOrEndAndClippedByCharacters) {
  TextLeft(dc(), 1000, 50, "ABCD");
  TextCentre(dc(), 1000, 50, "ABCD");
  TextRight(dc(), 1000, 50, "ABCD");
  TextRightClipped(dc(), 1000, 50, "ABCDEFG", 200);
  ASSERT_EQ(Doc().texts.size(), 4u);
  EXPECT_EQ(Doc().texts[0].x, 1000);
  // Four characters of 49 pixels make 196. Centring shifts the text by half of that, 98, and right
  // alignment by all of it.
  EXPECT_EQ(Doc().texts[1].x, 1000 - 98);
  EXPECT_EQ(Doc().texts[2].x, 1000 - 196);
  EXPECT_EQ(Doc().texts[3].text, "ABCD");
  // Only the four characters that fit in 200 pixels are kept, and they are right-aligned as four.
  EXPECT_EQ(Doc().texts[3].x, 1000 - 196);

  // Clipping counts characters, not UTF-8 bytes, at 49 pixels each. A width of 48 keeps none.
  EXPECT_EQ(ClipToWidth(dc(), "AÇÃOZ", 3 * 49), "AÇÃ");
  EXPECT_EQ(ClipToWidth(dc(), "AÇÃOZ", 5 * 49), "AÇÃOZ");
  EXPECT_EQ(ClipToWidth(dc(), "AÇÃOZ", 48), "");
}

TEST_F(PrintLayout, ShrinkLowersTheFontAPointAtATimeDownToSixPoints) {
  // A false result means the font was not changed, either because the text already fits (ten
  // characters of 49 is 490) or because the font is already at 6 points.
  EXPECT_FALSE(ShrinkFontToFit(ctx_, "0123456789", 490));
  EXPECT_EQ(ctx_.font.height, -10);
  EXPECT_TRUE(ShrinkFontToFit(ctx_, "0123456789", 400));  // 9 pt is 450, 8 pt 400
  EXPECT_EQ(ctx_.font.height, -8);
  // At 8 pt the font is 67 pixels high and the line height is 67 * 23 / 20 = 77.
  EXPECT_EQ(ctx_.lineHeight, 67 * 23 / 20);
  // This returns true because the font was lowered, even though the text still does not fit at 6
  // points.
  EXPECT_TRUE(ShrinkFontToFit(ctx_, "0123456789", 10));
  EXPECT_EQ(ctx_.font.height, -6);
  EXPECT_FALSE(ShrinkFontToFit(ctx_, "0123456789", 10));
}

TEST_F(PrintLayout, FramesDashesAndFilledRectangles) {
  DrawFrame(ctx_, 10, 20, 110, 220);
  FillRectangle(ctx_, 10, 20, 110, 220);
  DrawDashedLine(ctx_, 0, 300, 59, 300);   // 1 mm is 23 pixels
  DrawDashedLine(ctx_, 0, 300, 100, 400);  // not horizontal: solid
  const auto& l = Doc().lines;
  // The frame draws four lines of width 4 around the box and ends back at its start corner. The
  // fill reaches one pixel past the far corner. Two dashed lines follow, the second drawn solid.
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0].x1, 10);
  EXPECT_EQ(l[0].x2, 110);
  EXPECT_EQ(l[1].y2, 220);
  EXPECT_EQ(l[3].x2, 10);
  EXPECT_EQ(l[3].y2, 20);
  EXPECT_EQ(l[0].width, 4);
  EXPECT_TRUE(l[4].filled);
  EXPECT_EQ(l[4].x2, 111);
  EXPECT_EQ(l[4].y2, 221);
  EXPECT_EQ(l[5].x1, 0);
  // Dashes and gaps are both 1 mm, 23 pixels, so the dashes start at 0 and 46.
  EXPECT_EQ(l[5].x2, 23);
  EXPECT_EQ(l[6].x1, 46);
  EXPECT_EQ(l[6].x2, 59);  // the last dash cut at the end
  EXPECT_EQ(l[7].y2, 400);
}

TEST_F(PrintLayout, PageHeaderNumbersThePageAndPlacesTheTitle) {
  ctx_.pageNumber = 3;
  // Times New Roman 9 pt: 75 pixels, a line of 86.
  int y = PageHeader(ctx_, 118, 200, "Relação", 0, 0);
  // The header advances y by 129 pixels.
  EXPECT_EQ(y, 200 + 129);
  const auto& t = Doc().texts;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text, "  -  3");
  // The page number is right-aligned to the right margin, 4760 - 118, and is six characters of 45
  // pixels wide. The 18-character address sits just before it.
  EXPECT_EQ(t[0].x + 6 * 45, 4760 - 118);
  EXPECT_EQ(t[1].text, kVendorAddress);
  EXPECT_EQ(t[1].x, 4760 - 118 - 6 * 45 - 18 * 45);
  EXPECT_EQ(t[2].text, "Relação");
  EXPECT_EQ(t[2].x, 118);
  EXPECT_EQ(ctx_.font.face, "Courier New");
  // After the header, the job's Courier New and its line height of 95 are back in use.
  EXPECT_EQ(ctx_.lineHeight, 95);  // the job's font again

  y = PageHeader(ctx_, 118, 1000, "Férias", 1, 1);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[3].text, "3");
  // With the last two arguments at 1, the number prints alone at 1.3 lines of 86 and the title is
  // bold at one line.
  EXPECT_EQ(t[3].y, 1000 + static_cast<int>(1.3 * 86));
  EXPECT_EQ(t[5].text, "Férias");
  EXPECT_EQ(t[5].font.weight, 700);
  EXPECT_EQ(t[5].y, 1000 + 86);
  // 92 * 23 / 20 is 105 in integer arithmetic. 86 + 1.1 * 105 = 201.5, which truncates to 201.
  EXPECT_EQ(y, 1000 + static_cast<int>(86 + 1.1 * (92 * 23 / 20)));
}

}  // namespace
}  // namespace tv::test
