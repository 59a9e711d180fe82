#pragma once
// Fonts named as the Windows program names them, sized in points the way
// Windows sizes them: a pixel height of points x dpi / 72, rounded.
#include <QFont>
#include <string>

namespace tv::qt {

// Maps the Windows face names to their metric-compatible Liberation fonts
// (the dialog fonts "MS Shell Dlg", "MS Sans Serif", "Tahoma" to Liberation
// Sans, whose average width and height match them at 8 points).
void InstallFontSubstitutes();

QFont MakeFont(const std::string& face, int points, int weight, bool fixedPitch, int dpi);

// The font of the menus, message boxes and standard dialogs: the family of
// the dialog templates ("MS Shell Dlg"), at 9 points.
QFont ApplicationFont(int dpi);

// a * b / c rounded half away from zero, as Windows' MulDiv.
int MulDiv(int a, int b, int c);

}  // namespace tv::qt
