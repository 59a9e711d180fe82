#include "platform/gdi/qt/painter_surface.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/qt/painter_pixels.h"
#include "platform/qt/qt_text.h"

namespace tv::gdi {

using qt::ToQ;

PainterSurface::PainterSurface(std::unique_ptr<QPagedPaintDevice> device, std::string pdfPath,
                               std::string tempPath)
    : device_(std::move(device)), pdfPath_(std::move(pdfPath)), tempPath_(std::move(tempPath)) {}

PainterSurface::~PainterSurface() {
  if (open_) AbortDoc();
}

int PainterSurface::OffsetX() const { return device_->pageLayout().paintRectPixels(DpiX()).left(); }

int PainterSurface::OffsetY() const { return device_->pageLayout().paintRectPixels(DpiY()).top(); }

bool PainterSurface::StartDoc() {
  open_ = painter_.begin(device_.get());
  if (!open_) {
    if (!tempPath_.empty()) std::remove(tempPath_.c_str());
    return false;
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
  return true;
}

bool PainterSurface::StartPage() {
  // The first page comes with the document.
  if (pagesStarted_++ > 0) return device_->newPage();
  return true;
}

bool PainterSurface::EndDoc() {
  if (!open_) return false;
  open_ = false;
  bool ok = painter_.end();
  if (tempPath_.empty()) return ok;
  if (ok && std::rename(tempPath_.c_str(), pdfPath_.c_str()) == 0) return true;
  std::remove(tempPath_.c_str());
  return false;
}

void PainterSurface::AbortDoc() {
  if (open_) {
    open_ = false;
    painter_.end();
  }
  if (!tempPath_.empty()) std::remove(tempPath_.c_str());
}

bool PainterSurface::SelectFont(const FontSpec& font) {
  QFont f(ToQ(font.face));
  f.setPixelSize(std::max(1, font.pixelHeight));
  f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight > 0 ? font.weight : 400, 1, 1000)));
  f.setItalic(font.italic);
  if (font.charWidth > 0) {
    int natural = QFontMetrics(f, device_.get()).horizontalAdvance(QLatin1Char('X'));
    if (natural > 0)
      f.setStretch(
          std::clamp(static_cast<int>(std::lround(100.0 * font.charWidth / natural)), 1, 4000));
  }
  font_ = f;
  if (open_) painter_.setFont(font_);
  return true;
}

int PainterSurface::CharHeight() {
  QFontMetrics fm(font_, device_.get());
  return fm.ascent() + fm.descent();
}

int PainterSurface::ExternalLeading() { return QFontMetrics(font_, device_.get()).leading(); }

int PainterSurface::TextWidth(const std::string& text) {
  return QFontMetrics(font_, device_.get()).horizontalAdvance(ToQ(text));
}

void PainterSurface::DrawText(int x, int y, const std::string& text) {
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  painter_.drawText(QPoint(x, y + QFontMetrics(font_, device_.get()).ascent()), ToQ(text));
}

void PainterSurface::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
  painter_.setPen(QPen(Qt::black, std::max(1, penWidth), Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(x1, y1, x2, y2);
}

void PainterSurface::FillRect(int x1, int y1, int x2, int y2) {
  painter_.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                          QSize(std::abs(x2 - x1), std::abs(y2 - y1))),
                    Qt::black);
}

void PainterSurface::DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                                const ui::Rect& target) {
  qt::DrawPixels(painter_, pixels, source, target);
}

}  // namespace tv::gdi
