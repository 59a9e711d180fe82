#include <algorithm>

#include "platform/image/bitmap_alloc.h"

namespace tv::image {

TvBitmap* AllocateBitmap(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  auto* b = static_cast<TvBitmap*>(std::malloc(sizeof(TvBitmap) + count * sizeof(uint32_t)));
  if (!b) return nullptr;
  b->width = width;
  b->height = height;
  b->pixels = reinterpret_cast<uint32_t*>(b + 1);
  return b;
}

Bitmap SolidBitmap(int width, int height, uint32_t argb) {
  Bitmap b(AllocateBitmap(width, height));
  if (b) std::fill(b->pixels, b->pixels + static_cast<size_t>(width) * height, argb);
  return b;
}

}  // namespace tv::image
