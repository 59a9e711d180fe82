/*
 * Converts positions in tenths of a millimetre into pixels of the printable area, for each axis,
 * at 254 tenths per inch.
 */
#include "print/units.h"

#include <algorithm>

namespace tv {
namespace {
int ToPixels(int tenths, int dpi, int offset, bool relative) {
  if (tenths <= 0) return 0;
  // At 300 dpi, 100 tenths give 30000 / 254 = 118 pixels; the 64-bit product keeps large positions
  // from overflowing.
  int pixels = static_cast<int>(static_cast<long long>(tenths) * dpi / 254);
  if (relative) pixels -= offset;
  return std::max(0, pixels);
}
}  // namespace

int TenthsToPixelsX(const PrintContext& ctx, int tenths, bool relative) {
  return ToPixels(tenths, ctx.surface->DpiX(), ctx.surface->OffsetX(), relative);
}

int TenthsToPixelsY(const PrintContext& ctx, int tenths, bool relative) {
  return ToPixels(tenths, ctx.surface->DpiY(), ctx.surface->OffsetY(), relative);
}

int PageMiddleY(const PrintContext& ctx) {
  // Unlike ToPixels, this result is not clamped at 0.
  return static_cast<int>(1485LL * ctx.surface->DpiY() / 254) - ctx.surface->OffsetY();
}

}  // namespace tv
