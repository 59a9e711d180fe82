#include "platform/qt/painter_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPen>

#include "platform/qt/fonts.h"
#include "platform/qt/painter_pixels.h"
#include "platform/qt/qt_text.h"

namespace tv::qt {
namespace {
QColor ToColor(ui::Color c) { return QColor(c.r, c.g, c.b); }
}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter), font_(painter.font()) {}

void PainterCanvas::SetFont(const std::string& face, int points, int weight) {
  font_ = MakeFont(face, points, weight, false, LogicalPixelsPerInch());
  painter_.setFont(font_);
}

int PainterCanvas::CharHeight() {
  QFontMetrics fm(font_, painter_.device());
  return fm.ascent() + fm.descent();
}

int PainterCanvas::ExternalLeading() { return QFontMetrics(font_, painter_.device()).leading(); }

int PainterCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(font_, painter_.device()).horizontalAdvance(ToQ(text));
}

int PainterCanvas::LogicalPixelsPerInch() {
  QPaintDevice* device = painter_.device();
  return device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
}

void PainterCanvas::DrawText(int x, int y, const std::string& text, ui::Color color) {
  painter_.setFont(font_);
  painter_.setPen(ToColor(color));
  painter_.drawText(QPoint(x, y + QFontMetrics(font_, painter_.device()).ascent()), ToQ(text));
}

void PainterCanvas::DrawLine(int x1, int y1, int x2, int y2, int width, ui::Color color) {
  painter_.setPen(QPen(ToColor(color), width, Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                               const ui::Rect& target) {
  qt::DrawPixels(painter_, pixels, source, target);
}

}  // namespace tv::qt
