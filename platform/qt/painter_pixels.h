#pragma once
// Pictures handed over as pixels, drawn with a QPainter on a window or a
// printer page.
#include <QPainter>

#include "platform/ui/pixels.h"
#include "platform/ui/window.h"

namespace tv::qt {

// Copies the `source` part of the picture stretched into `target`, smoothly.
void DrawPixels(QPainter& painter, const ui::PixelsView& pixels, const ui::Rect& source,
                const ui::Rect& target);

}  // namespace tv::qt
