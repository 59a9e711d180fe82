/*
 * Turns the context's font description into a font selected on the surface. SetFontFace rewrites
 * the description and then calls SetFontPrint1. SetFontPrint1 builds the surface font from the
 * description plus one-off overrides without storing them, so a later call with kUseContext
 * returns to the description. Sizes are points converted with the surface's vertical resolution.
 */
#include "print/font_select.h"

#include <cstdlib>

#include "platform/ui/message_box.h"

namespace tv {

constexpr size_t kMaxFaceLength = 31;

int PointsToPixels(int points, int dpi) {
  if (dpi <= 0) dpi = 96;
  // Half-up rounding of points x dpi / 72: 10 pt at 300 dpi is (3000 + 36) / 72 = 42. The abs
  // accepts the negative heights that SetFontFace stores.
  return (std::abs(points) * dpi + 36) / 72;
}

void SetFontPrint1(PrintContext& ctx, const std::string& face, int size, bool useWidth, int weight,
                   int italic, int escapement) {
  gdi::FontSpec font;
  font.face = !face.empty() && face.size() <= kMaxFaceLength ? face : ctx.font.face;
  font.pixelHeight = PointsToPixels(size >= 1 ? size : ctx.font.height, ctx.surface->DpiY());
  font.charWidth = useWidth ? ctx.font.width : 0;
  font.weight = weight == kUseNormal ? 400 : weight == kUseBold ? 700 : ctx.font.weight;
  font.italic = italic == kUseContext ? ctx.font.italic != 0 : italic == kUseBold;
  if (!ctx.surface->SelectFont(font))
    ui::MessageBox(nullptr, "Erro ao selecionar a fonte.", "SetFontPrint1", ui::kIconError);
  // Recomputed even after a refused font, so it follows whatever font the surface kept.
  ctx.lineHeight = ctx.surface->CharHeight() + ctx.surface->ExternalLeading();
}

void SetFontFace(PrintContext& ctx, const std::string& face, int size, int width, bool bold,
                 bool italic) {
  if (size != 0) ctx.font.height = -std::abs(size);
  ctx.font.width = width;
  ctx.font.weight = bold ? 700 : 400;
  ctx.font.italic = italic ? 1 : 0;
  ctx.font.face = face.size() <= kMaxFaceLength ? face : "Courier New";
  SetFontPrint1(ctx, "", 0, width != 0, kUseContext, kUseContext, 0);
}

}  // namespace tv
