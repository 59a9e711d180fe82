#include "platform/image/decode_image.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstring>

#include "platform/image/bitmap_alloc.h"

namespace tv::image {

TvBitmap* DecodeImageFile(const char* path) {
  if (!path || !*path) return nullptr;
  QImageReader reader(QString::fromUtf8(path));
  reader.setDecideFormatFromContent(true);  // "jpe", "jfif" and "dib" name no Qt format
  reader.setAutoTransform(true);
  QImage decoded = reader.read();
  if (decoded.isNull()) return nullptr;
  QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
  TvBitmap* b = AllocateBitmap(argb.width(), argb.height());
  if (!b) return nullptr;
  for (int y = 0; y < argb.height(); ++y)
    std::memcpy(b->pixels + static_cast<size_t>(y) * b->width, argb.constScanLine(y),
                static_cast<size_t>(b->width) * sizeof(uint32_t));
  return b;
}

}  // namespace tv::image
