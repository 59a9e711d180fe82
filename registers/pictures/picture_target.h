#pragma once
// Where ShowImg2 draws: a window's picture control (screen pixels) or a
// printer page (the printer's pixels).
#include <cstdint>
#include <string>

#include "platform/gdi/print_surface.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pixels.h"
#include "platform/ui/window.h"

namespace tv {

constexpr int kScreenDpi = 96;  // the screen's logical resolution

class PictureTarget {
 public:
  virtual ~PictureTarget() = default;
  virtual bool Printing() const = 0;
  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;
  virtual void DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                          const ui::Rect& target) = 0;
  // The outline of `r`, one pixel wide.
  virtual void Frame(const ui::Rect& r, ui::Color color) = 0;
  // `text` centred in `r` in "Arial" of `points` points, bold.
  virtual void CentredText(const ui::Rect& r, const std::string& text, int points,
                           ui::Color color) = 0;

  // `r` filled with one colour (0xAARRGGBB).
  void Fill(const ui::Rect& r, uint32_t argb);
};

class CanvasTarget : public PictureTarget {
 public:
  explicit CanvasTarget(ui::Canvas& canvas) : canvas_(canvas) {}
  bool Printing() const override { return false; }
  int DpiX() const override { return canvas_.LogicalPixelsPerInch(); }
  int DpiY() const override { return canvas_.LogicalPixelsPerInch(); }
  void DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                  const ui::Rect& target) override;
  void Frame(const ui::Rect& r, ui::Color color) override;
  void CentredText(const ui::Rect& r, const std::string& text, int points,
                   ui::Color color) override;

 private:
  ui::Canvas& canvas_;
};

// Printer pages draw in black: the colour of frames and text is ignored.
class SurfaceTarget : public PictureTarget {
 public:
  explicit SurfaceTarget(gdi::PrintSurface& surface) : surface_(surface) {}
  bool Printing() const override { return true; }
  int DpiX() const override { return surface_.DpiX(); }
  int DpiY() const override { return surface_.DpiY(); }
  void DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                  const ui::Rect& target) override;
  void Frame(const ui::Rect& r, ui::Color color) override;
  void CentredText(const ui::Rect& r, const std::string& text, int points,
                   ui::Color color) override;

 private:
  gdi::PrintSurface& surface_;
};

}  // namespace tv
