#pragma once
// A decoded picture as the image library hands it over: one block from
// malloc holding this header and the pixels right after it, so that the
// caller releases it with std::free even after the library is unloaded.
// Pixels are 0xAARRGGBB, rows from the top, `width` pixels a row.
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" {
struct TvBitmap {
  int32_t width;
  int32_t height;
  uint32_t* pixels;
};
}

namespace tv::image {

struct BitmapFree {
  void operator()(TvBitmap* b) const { std::free(b); }
};
// The bitmap handle of the program: owned, released when it goes.
using Bitmap = std::unique_ptr<TvBitmap, BitmapFree>;

// A bitmap of one colour, `width` x `height` pixels; null when out of memory.
Bitmap SolidBitmap(int width, int height, uint32_t argb);

}  // namespace tv::image
