#pragma once
// Dialog units to pixels, as Windows converts them: the base units are the
// dialog font's average character width and its height; x pixels are
// x * width / 4 and y pixels y * height / 8.
#include <QFont>
#include <QRect>

#include "platform/ui/window.h"

namespace tv::qt {

struct DialogUnits {
  int baseX = 6;
  int baseY = 13;

  static DialogUnits ForFont(const QFont& font);
  int X(int units) const;
  int Y(int units) const;
  QRect ToPixels(const ui::Rect& r) const;
};

}  // namespace tv::qt
