#pragma once
// A surface to draw text and lines on: the main window's client area, a
// picture saved for tests, or (through platform/gdi) a printer page.
// Coordinates are pixels of the surface.
#include <string>

#include "platform/ui/pixels.h"
#include "platform/ui/window.h"

namespace tv::ui {

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetFont(const std::string& face, int points, int weight) = 0;
  virtual int CharHeight() = 0;       // ascent + descent of the current font
  virtual int ExternalLeading() = 0;  // extra space the font asks between lines
  virtual int TextWidth(const std::string& text) = 0;
  virtual int LogicalPixelsPerInch() = 0;
  virtual void DrawText(int x, int y, const std::string& text, Color color) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2, int width, Color color) = 0;
  // Copies the `source` part of a picture stretched into `target`.
  virtual void DrawPixels(const PixelsView& pixels, const Rect& source, const Rect& target) = 0;
};

}  // namespace tv::ui
