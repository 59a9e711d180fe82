#pragma once
// A print surface over a Qt paged device: a QPdfWriter for the printer "PDF"
// or a QPrinter for a CUPS printer. Coordinates are device pixels of the
// printable area. A PDF is written under a temporary name beside the final
// one and renamed when the document ends, so that a job that fails or stops
// half-way never leaves a partial file under the final name.
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>
#include <string>

#include "platform/gdi/print_surface.h"

namespace tv::gdi {

class PainterSurface : public PrintSurface {
 public:
  // pdfPath empty: the device prints by itself (a printer).
  PainterSurface(std::unique_ptr<QPagedPaintDevice> device, std::string pdfPath,
                 std::string tempPath);
  ~PainterSurface() override;

  int DpiX() const override { return device_->logicalDpiX(); }
  int DpiY() const override { return device_->logicalDpiY(); }
  int PrintableWidth() const override { return device_->width(); }
  int PrintableHeight() const override { return device_->height(); }
  int OffsetX() const override;
  int OffsetY() const override;

  bool StartDoc() override;
  bool StartPage() override;
  bool EndPage() override { return true; }
  bool EndDoc() override;
  void AbortDoc() override;

  bool SelectFont(const FontSpec& font) override;
  int CharHeight() override;
  int ExternalLeading() override;
  int TextWidth(const std::string& text) override;

  void DrawText(int x, int y, const std::string& text) override;
  void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                  const ui::Rect& target) override;

 private:
  std::unique_ptr<QPagedPaintDevice> device_;
  std::string pdfPath_, tempPath_;
  QPainter painter_;
  QFont font_;
  int pagesStarted_ = 0;
  bool open_ = false;
};

}  // namespace tv::gdi
