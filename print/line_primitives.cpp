/*
 * Draws lines, frames, filled rectangles and dashed lines on the job's surface, all with the
 * context's pen width.
 */
#include "print/line_primitives.h"

#include <algorithm>

#include "print/units.h"

namespace tv {

void DrawLine(PrintContext& ctx, int x1, int y1, int x2, int y2) {
  ctx.surface->DrawLine(x1, y1, x2, y2, ctx.penWidth);
}

void DrawFrame(PrintContext& ctx, int x1, int y1, int x2, int y2) {
  DrawLine(ctx, x1, y1, x2, y1);
  DrawLine(ctx, x2, y1, x2, y2);
  DrawLine(ctx, x2, y2, x1, y2);
  DrawLine(ctx, x1, y2, x1, y1);
}

void FillRectangle(PrintContext& ctx, int x1, int y1, int x2, int y2) {
  // One is added to x2 and y2, so the rectangle includes its far corner.
  ctx.surface->FillRect(x1, y1, x2 + 1, y2 + 1);
}

void DrawDashedLine(PrintContext& ctx, int x1, int y1, int x2, int y2) {
  if (y1 != y2) {
    DrawLine(ctx, x1, y1, x2, y2);
    return;
  }
  // Swapping the ends lets the loop always run left to right.
  if (x2 < x1) std::swap(x1, x2);
  // One millimetre (10 tenths) in pixels, but never less than 1, so the loop always advances.
  int dash = std::max(1, TenthsToPixelsX(ctx, 10, false));
  // Each step is a dash plus an equal gap. With 12-pixel dashes from 0 to 30, the dashes run 0 to
  // 12 and 24 to 30, the last one cut at x2.
  for (int x = x1; x < x2; x += 2 * dash) DrawLine(ctx, x, y1, std::min(x + dash, x2), y1);
}

}  // namespace tv
