#include "platform/ui/headless/recording_canvas.h"

#include "platform/ui/utf8.h"

namespace tv::ui {

void RecordingCanvas::SetFont(const std::string& face, int points, int weight) {
  face_ = face;
  points_ = points;
}

// The em in pixels at 96 dpi, plus the ascent/descent margin of a typical
// proportional face (Arial 9 pt: 12 px em, 15 px cell).
int RecordingCanvas::CharHeight() { return (points_ * 96 / 72) * 5 / 4; }

int RecordingCanvas::TextWidth(const std::string& text) {
  return static_cast<int>(Utf8Length(text)) * (points_ * 96 / 72) / 2;
}

void RecordingCanvas::DrawText(int x, int y, const std::string& text, Color color) {
  texts.push_back({x, y, text, color, face_, points_});
}

void RecordingCanvas::DrawLine(int x1, int y1, int x2, int y2, int width, Color color) {
  lines.push_back({x1, y1, x2, y2, width, color});
}

void RecordingCanvas::DrawPixels(const PixelsView& pixels, const Rect& source, const Rect& target) {
  const bool inside = pixels.argb && source.x >= 0 && source.y >= 0 && source.x < pixels.width &&
                      source.y < pixels.height;
  uint32_t first =
      inside ? pixels.argb[static_cast<size_t>(source.y) * pixels.width + source.x] : 0;
  pictures.push_back({pixels.width, pixels.height, source, target, first});
}

}  // namespace tv::ui
