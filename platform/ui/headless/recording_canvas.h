#pragma once
// A canvas without pixels: it keeps what was drawn, with fixed font metrics
// derived from the point size at 96 pixels per inch, so that positions can be
// checked and printed without a display.
#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace tv::ui {

struct DrawnText {
  int x, y;
  std::string text;
  Color color;
  std::string face;
  int points;
};

// A picture drawn: its size, the part copied and where it went.
struct DrawnPixels {
  int width, height;
  Rect source, target;
  uint32_t firstPixel;  // 0xAARRGGBB of the copied part's top-left pixel
};

struct DrawnLine {
  int x1, y1, x2, y2, width;
  Color color;
};

class RecordingCanvas : public Canvas {
 public:
  void SetFont(const std::string& face, int points, int weight) override;
  int CharHeight() override;
  int ExternalLeading() override { return 0; }
  int TextWidth(const std::string& text) override;
  int LogicalPixelsPerInch() override { return 96; }
  void DrawText(int x, int y, const std::string& text, Color color) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width, Color color) override;
  void DrawPixels(const PixelsView& pixels, const Rect& source, const Rect& target) override;

  std::vector<DrawnText> texts;
  std::vector<DrawnLine> lines;
  std::vector<DrawnPixels> pictures;

 private:
  std::string face_ = "Arial";
  int points_ = 9;
};

}  // namespace tv::ui
