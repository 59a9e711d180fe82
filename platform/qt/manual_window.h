#pragma once
// The user manual in a window of the program, for a desktop without a
// browser: a modal window over the dialog that asked for it.
#include <string>

class QWidget;

namespace tv::qt {

// Shows the HTML file `path` scrolled to the element whose id is `section`
// ("" the top) until the operator closes the window. False when the file
// cannot be read.
bool ShowManualWindow(QWidget* parent, const std::string& path, const std::string& section);

}  // namespace tv::qt
