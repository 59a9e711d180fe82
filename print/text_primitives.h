#pragma once
// Text on a print surface. y is the top of the line; x is where the text
// starts (Left), its centre (Centre) or where it ends (Right).
#include <string>

#include "print/print_context.h"

namespace tv {

void TextLeft(gdi::PrintSurface& dc, int x, int y, const std::string& text);
void TextCentre(gdi::PrintSurface& dc, int x, int y, const std::string& text);
void TextRight(gdi::PrintSurface& dc, int x, int y, const std::string& text);

// The text less as many trailing characters as needed for its width to be
// at most maxWidth (empty when not even one character fits).
std::string ClipToWidth(gdi::PrintSurface& dc, const std::string& text, int maxWidth);

// The same primitives drawing ClipToWidth(text, maxWidth).
void TextLeftClipped(gdi::PrintSurface& dc, int x, int y, const std::string& text, int maxWidth);
void TextCentreClipped(gdi::PrintSurface& dc, int x, int y, const std::string& text, int maxWidth);
void TextRightClipped(gdi::PrintSurface& dc, int x, int y, const std::string& text, int maxWidth);

// Lowers the context's font one point at a time while the text is wider
// than maxWidth, never below 6 points; true when it changed the font.
bool ShrinkFontToFit(PrintContext& ctx, const std::string& text, int maxWidth);

}  // namespace tv
