#pragma once
// The function libJ52.so exports, looked up by name at run time.
#include "platform/image/bitmap.h"

extern "C" {
// Decodes the picture file `path` (JPEG, GIF or BMP, by its contents) into
// a bitmap the caller releases with std::free; null when the file cannot be
// read or is not a picture. `window` is the calling window (unused).
typedef TvBitmap* (*LoadImage2Function)(void* window, const char* path);
}

namespace tv::image {
constexpr const char* kImageLibrary = "libJ52.so";
constexpr const char* kLoadImageExport = "_LoadImage2";
}  // namespace tv::image
