#pragma once
// Loading a picture file into a bitmap. Windows bitmaps (a path ending in
// "bmp") are read by the program itself; every other picture is decoded by
// the image library libJ52.so, loaded by name for the call and released
// afterwards.
#include <string>

#include "platform/image/bitmap.h"
#include "platform/ui/window.h"

namespace tv {

// Null when the file is missing (no message), or after the library's
// message (caption "LoadImageInd") when it or its export is missing; a file
// that does not decode gives null too.
image::Bitmap LoadImageInd(ui::Window* owner, const std::string& path);

}  // namespace tv
