/*
 * Implements the drawing calls of PictureTarget for two back ends: CanvasTarget forwards to a ui
 * canvas and SurfaceTarget to a surface. Fill is shared by both and stretches one pixel over the
 * rectangle through the back end's DrawPixels. The surface's line and text calls take no color, so
 * SurfaceTarget leaves its color parameter unused.
 */
#include "registers/pictures/picture_target.h"

namespace tv {
namespace {

// The four sides of `r`, each drawn by `line(x1, y1, x2, y2)`.
template <class Line>
void Outline(const ui::Rect& r, Line line) {
  // Right and bottom are inclusive: a 10 by 5 rectangle at 0,0 has its far corner at 9,4.
  const int right = r.x + r.w - 1, bottom = r.y + r.h - 1;
  line(r.x, r.y, right, r.y);
  line(right, r.y, right, bottom);
  line(right, bottom, r.x, bottom);
  line(r.x, bottom, r.x, r.y);
}

}  // namespace

void PictureTarget::Fill(const ui::Rect& r, uint32_t argb) {
  const uint32_t pixel = argb;
  // A 1x1 source stretched over r paints the whole rectangle in one color, and the pixel only
  // needs to live for the call.
  DrawPixels({&pixel, 1, 1}, {0, 0, 1, 1}, r);
}

void CanvasTarget::DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                              const ui::Rect& target) {
  canvas_.DrawPixels(pixels, source, target);
}

void CanvasTarget::Frame(const ui::Rect& r, ui::Color color) {
  Outline(r, [&](int x1, int y1, int x2, int y2) { canvas_.DrawLine(x1, y1, x2, y2, 1, color); });
}

void CanvasTarget::CentredText(const ui::Rect& r, const std::string& text, int points,
                               ui::Color color) {
  canvas_.SetFont("Arial", points, 700);
  // Centring halves the spare room, e.g. a width of 100 and text 40 wide start at x + 30.
  canvas_.DrawText(r.x + (r.w - canvas_.TextWidth(text)) / 2,
                   r.y + (r.h - canvas_.CharHeight()) / 2, text, color);
}

void SurfaceTarget::DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                               const ui::Rect& target) {
  surface_.DrawPixels(pixels, source, target);
}

void SurfaceTarget::Frame(const ui::Rect& r, ui::Color) {
  Outline(r, [&](int x1, int y1, int x2, int y2) { surface_.DrawLine(x1, y1, x2, y2, 1); });
}

void SurfaceTarget::CentredText(const ui::Rect& r, const std::string& text, int points, ui::Color) {
  // The surface font takes a pixel height, so points are scaled by the vertical DPI: 12 points at
  // 300 DPI give 50.
  surface_.SelectFont({"Arial", points * surface_.DpiY() / 72, 0, 700, false});
  surface_.DrawText(r.x + (r.w - surface_.TextWidth(text)) / 2,
                    r.y + (r.h - surface_.CharHeight()) / 2, text);
}

}  // namespace tv
