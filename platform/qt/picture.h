#pragma once
// Pictures of windows as PNG files (for tests and the user notes).
#include <QWidget>
#include <string>

namespace tv::qt {

// Renders the widget and its children as they are now and writes a PNG.
bool SaveWidgetPicture(QWidget* widget, const std::string& path);

}  // namespace tv::qt
