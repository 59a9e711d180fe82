#include "platform/qt/fonts.h"

#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_text.h"

namespace tv::qt {

void InstallFontSubstitutes() {
  static const char* const kSans[] = {"MS Shell Dlg",         "MS Shell Dlg 2", "MS Sans Serif",
                                      "Microsoft Sans Serif", "Tahoma",         "Arial"};
  for (const char* face : kSans) QFont::insertSubstitution(face, "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  long long num = static_cast<long long>(a) * b;
  long long half = std::llabs(c) / 2;
  long long q = ((num < 0) != (c < 0)) ? -((std::llabs(num) + half) / std::llabs(c))
                                       : (std::llabs(num) + half) / std::llabs(c);
  return static_cast<int>(q);
}

QFont MakeFont(const std::string& face, int points, int weight, bool fixedPitch, int dpi) {
  QFont f(ToQ(face));
  f.setPixelSize(std::max(1, MulDiv(points, dpi > 0 ? dpi : 96, 72)));
  f.setWeight(static_cast<QFont::Weight>(std::clamp(weight > 0 ? weight : 400, 1, 1000)));
  if (fixedPitch) {
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
  }
  return f;
}

QFont ApplicationFont(int dpi) { return MakeFont("MS Shell Dlg", 9, 400, false, dpi); }

}  // namespace tv::qt
