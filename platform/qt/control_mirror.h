#pragma once
// Model to widget: shows a control's state (text, items, selection, checks,
// enabled, visible, font) in its widget without making the widget report
// the change back.
#include <QFont>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace tv::qt {

// What the widget of one control shows, to skip what has not changed.
struct ControlView {
  QWidget* widget = nullptr;
  bool applied = false;
  unsigned revision = 0;
  std::vector<std::string> items;
  ui::Font font;
};

void ApplyControl(const ui::Control& c, ControlView& view, const QFont& dialogFont, int dpi);

// Multi-line edits show "\n" where the model keeps "\r\n", as Windows edits do.
QString ModelToEditText(const std::string& text);
std::string EditTextToModel(const QString& text);

}  // namespace tv::qt
