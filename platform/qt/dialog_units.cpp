#include "platform/qt/dialog_units.h"

#include <QFontMetrics>
#include <cmath>

#include "platform/qt/fonts.h"

namespace tv::qt {

DialogUnits DialogUnits::ForFont(const QFont& font) {
  QFontMetrics fm(font);
  // The Windows average: the width of the 52 letters, halved twice with
  // rounding, so that it matches GetDialogBaseUnits for the dialog font.
  int width =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  DialogUnits u;
  u.baseX = (width / 26 + 1) / 2;
  // The cell height with ascent and descent each rounded up, as the Windows
  // text metrics of the dialog font give it (13 pixels for 8 points).
  QFontMetricsF exact(font);
  u.baseY = static_cast<int>(std::ceil(exact.ascent()) + std::ceil(exact.descent()));
  return u;
}

int DialogUnits::X(int units) const { return MulDiv(units, baseX, 4); }
int DialogUnits::Y(int units) const { return MulDiv(units, baseY, 8); }

// Edges are converted one by one, as MapDialogRect does, so that controls
// that touch in dialog units touch in pixels.
QRect DialogUnits::ToPixels(const ui::Rect& r) const {
  int left = X(r.x), top = Y(r.y);
  return QRect(left, top, X(r.x + r.w) - left, Y(r.y + r.h) - top);
}

}  // namespace tv::qt
