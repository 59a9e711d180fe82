#pragma once
// A picture's pixels as the drawing surfaces take them: 0xAARRGGBB, rows
// from the top, `width` pixels a row. The pixels belong to the caller.
#include <cstdint>

namespace tv::ui {

struct PixelsView {
  const uint32_t* argb = nullptr;
  int width = 0, height = 0;
};

}  // namespace tv::ui
