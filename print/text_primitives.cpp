/*
 * Draws a line of text on a print surface anchored at its start, its centre or its end, by
 * shifting x by the measured width. The clipped variants first drop trailing characters until the
 * text fits. ShrinkFontToFit shrinks the context's font instead, and reselects it so that later
 * measuring uses the new size.
 */
#include "print/text_primitives.h"

#include <cstdlib>

#include "platform/ui/utf8.h"
#include "print/font_select.h"

namespace tv {

constexpr int kSmallestPoints = 6;

void TextLeft(gdi::PrintSurface& dc, int x, int y, const std::string& text) {
  dc.DrawText(x, y, text);
}

void TextCentre(gdi::PrintSurface& dc, int x, int y, const std::string& text) {
  // Half the width is truncated: text 101 pixels wide at x 500 starts at 450.
  dc.DrawText(x - dc.TextWidth(text) / 2, y, text);
}

void TextRight(gdi::PrintSurface& dc, int x, int y, const std::string& text) {
  dc.DrawText(x - dc.TextWidth(text), y, text);
}

std::string ClipToWidth(gdi::PrintSurface& dc, const std::string& text, int maxWidth) {
  // Clipping works on decoded code points, so a multi-byte UTF-8 character is never cut in half;
  // each removal re-encodes and remeasures the text.
  std::vector<char32_t> chars = ui::Utf8Decode(text);
  std::string clipped = text;
  while (!chars.empty() && dc.TextWidth(clipped) > maxWidth) {
    chars.pop_back();
    clipped = ui::Utf8Encode(chars);
  }
  return clipped;
}

void TextLeftClipped(gdi::PrintSurface& dc, int x, int y, const std::string& text, int maxWidth) {
  TextLeft(dc, x, y, ClipToWidth(dc, text, maxWidth));
}

void TextCentreClipped(gdi::PrintSurface& dc, int x, int y, const std::string& text, int maxWidth) {
  TextCentre(dc, x, y, ClipToWidth(dc, text, maxWidth));
}

void TextRightClipped(gdi::PrintSurface& dc, int x, int y, const std::string& text, int maxWidth) {
  TextRight(dc, x, y, ClipToWidth(dc, text, maxWidth));
}

bool ShrinkFontToFit(PrintContext& ctx, const std::string& text, int maxWidth) {
  bool changed = false;
  // The height is kept negative and each pass lowers it by one, e.g. -10 to -9; at 6 the loop
  // stops even if the text is still too wide.
  while (ctx.surface->TextWidth(text) > maxWidth && std::abs(ctx.font.height) > kSmallestPoints) {
    ctx.font.height = -(std::abs(ctx.font.height) - 1);
    // Reselecting the font makes the next TextWidth measure at the new height.
    SetFontPrint1(ctx, "", 0, ctx.font.width != 0, kUseContext, kUseContext, 0);
    changed = true;
  }
  return changed;
}

}  // namespace tv
