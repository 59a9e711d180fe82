/*
 * Draws a page header at (x, y) and returns the y where the page's text continues. The header
 * holds the page number and kVendorAddress right-aligned on the first line, and the title either
 * left-aligned on that line or centred in bold on the next. Afterwards the font is selected again
 * from the context's settings.
 */
#include "print/page_header.h"

#include "print/font_select.h"
#include "print/text_primitives.h"

namespace tv {

int PageHeader(PrintContext& ctx, int x, int y, const std::string& title, int style,
               int numberBelow) {
  gdi::PrintSurface& dc = *ctx.surface;
  // Style 7 only selects the smaller 7-point font; from then on it acts as style 0.
  SetFontPrint1(ctx, "Times New Roman", style == 7 ? 7 : 9, false, kUseNormal, kUseNormal, 0);
  if (style == 7) style = 0;
  // Taken after the header font is set, so `h` is that font's line height.
  int h = ctx.lineHeight;

  int right = ctx.pageWidth - x;
  int numberWidth = 0;
  // With a page number of 0 or less, no number is printed and the address ends at the right edge.
  if (ctx.pageNumber > 0) {
    // When numberBelow is 0, the number follows the address as "  -  n" on the same line, and the
    // address moves left by its width. Otherwise the number goes 1.3 lines lower and the address
    // keeps the right edge.
    if (numberBelow == 0) {
      std::string number = "  -  " + std::to_string(ctx.pageNumber);
      TextRight(dc, right, y, number);
      numberWidth = dc.TextWidth(number);
    } else {
      TextRight(dc, right, y + static_cast<int>(1.3 * h), std::to_string(ctx.pageNumber));
    }
  }
  TextRight(dc, right - numberWidth, y, kVendorAddress);

  // Without a title, or with a left-aligned one, the text continues 1.5 lines down. A centred
  // title, one line down in 11-point bold, makes the advance one header line plus 1.1 of the line
  // height read after that font is set.
  int advance = static_cast<int>(1.5 * h);
  if (!title.empty() && style == 0) {
    TextLeft(dc, x, y, title);
  } else if (!title.empty()) {
    SetFontPrint1(ctx, "Times New Roman", 11, false, kUseBold, kUseNormal, 0);
    TextCentre(dc, ctx.pageWidth / 2, y + h, title);
    advance = static_cast<int>(h + 1.1 * ctx.lineHeight);
  }
  // The font is selected again with size 0 and the context's settings, keeping a set width when
  // the context has one, so text after the header is not drawn in a header font.
  SetFontPrint1(ctx, "", 0, ctx.font.width != 0, kUseContext, kUseContext, 0);
  return y + advance;
}

}  // namespace tv
