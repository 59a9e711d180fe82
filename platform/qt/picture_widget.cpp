#include "platform/qt/picture_widget.h"

#include <QPainter>

#include "platform/qt/painter_canvas.h"

namespace tv::qt {

PictureWidget::PictureWidget(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAlignment(Qt::AlignCenter);
}

void PictureWidget::SetPainter(const ui::PicturePainter& paint) {
  paint_ = paint;
  update();
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  if (!paint_) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  PainterCanvas canvas(painter);
  paint_(canvas, width(), height());
}

}  // namespace tv::qt
