#pragma once
// A canvas over a QPainter: text is placed by the top of its character
// cell, as Windows' TextOut places it, and fonts are sized in points of the
// device's logical resolution.
#include <QFont>
#include <QPainter>

#include "platform/ui/canvas.h"

namespace tv::qt {

class PainterCanvas : public ui::Canvas {
 public:
  explicit PainterCanvas(QPainter& painter);

  void SetFont(const std::string& face, int points, int weight) override;
  int CharHeight() override;
  int ExternalLeading() override;
  int TextWidth(const std::string& text) override;
  int LogicalPixelsPerInch() override;
  void DrawText(int x, int y, const std::string& text, ui::Color color) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width, ui::Color color) override;
  void DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                  const ui::Rect& target) override;

 private:
  QPainter& painter_;
  QFont font_;
};

}  // namespace tv::qt
