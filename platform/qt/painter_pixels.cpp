#include "platform/qt/painter_pixels.h"

#include <QImage>

namespace tv::qt {

void DrawPixels(QPainter& painter, const ui::PixelsView& pixels, const ui::Rect& source,
                const ui::Rect& target) {
  if (!pixels.argb || pixels.width <= 0 || pixels.height <= 0) return;
  QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.width, pixels.height,
               pixels.width * 4, QImage::Format_ARGB32);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(QRect(target.x, target.y, target.w, target.h), image,
                    QRect(source.x, source.y, source.w, source.h));
  painter.restore();
}

}  // namespace tv::qt
