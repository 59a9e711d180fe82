#pragma once
// The choices asked of the operator: a file or folder (QFileDialog), a font
// (QFontDialog within the requested sizes) and a printer.
#include <QWidget>
#include <optional>
#include <string>

#include "platform/ui/requests.h"

namespace tv::qt {

std::optional<std::string> RunPathChooser(const ui::PathRequest& r, QWidget* parent);
std::optional<ui::FontChoice> RunFontChooser(const ui::FontRequest& r, QWidget* parent);
std::optional<std::string> RunPrinterChooser(const ui::PrinterRequest& r, QWidget* parent);

// The Qt filter text of a filter: its label as given, then the patterns Qt
// reads ("*.*" matches every name; upper-case extensions match as well).
QString FilterText(const ui::FileFilter& f);

}  // namespace tv::qt
