// libJ52.so: the image library the program loads by name to decode
// pictures other than Windows bitmaps.
#include "platform/image/decode_image.h"
#include "platform/image/image_exports.h"

extern "C" __attribute__((visibility("default"))) TvBitmap* _LoadImage2(void* window,
                                                                        const char* path) {
  return tv::image::DecodeImageFile(path);
}
