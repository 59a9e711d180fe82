#pragma once
// Allocation of a TvBitmap in one block (header and pixels), for decoders.
#include "platform/image/bitmap.h"

namespace tv::image {

// Uninitialised pixels; null for an empty size or when out of memory.
TvBitmap* AllocateBitmap(int width, int height);

}  // namespace tv::image
