#pragma once
// Decoding of picture files with Qt's image readers (JPEG, GIF, BMP and the
// other formats Qt reads). Shared by libJ52.so and by the program's own
// loader of Windows bitmaps.
#include "platform/image/bitmap.h"

namespace tv::image {

// Null when the file cannot be read or does not decode.
TvBitmap* DecodeImageFile(const char* path);

}  // namespace tv::image
