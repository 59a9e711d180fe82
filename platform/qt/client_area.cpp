#include "platform/qt/client_area.h"

#include <QMainWindow>
#include <QPainter>

#include "platform/qt/painter_canvas.h"

namespace tv::qt {

int ClientTop(const QWidget* window) {
  auto* main = qobject_cast<const QMainWindow*>(window);
  QWidget* menu = main ? main->menuWidget() : nullptr;
  return menu && menu->isVisible() ? menu->geometry().bottom() + 1 : 0;
}

ClientArea::ClientArea(ui::MainWindow& model, QWidget* parent) : QWidget(parent), model_(model) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void ClientArea::paintEvent(QPaintEvent*) {
  if (!model_.onPaint) return;
  QPainter painter(this);
  painter.translate(0, -(mapTo(window(), QPoint(0, 0)).y() - ClientTop(window())));
  PainterCanvas canvas(painter);
  model_.onPaint(canvas);
}

}  // namespace tv::qt
