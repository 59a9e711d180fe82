#pragma once
// Message boxes on QMessageBox: the icon and buttons of the Windows flags,
// button texts in Portuguese, the default button of kDefButton2/3.
#include <QWidget>

#include "platform/ui/message_box.h"

namespace tv::qt {

// Runs the box modally over `parent` and returns the answer (kAnswerOk...).
int RunMessageBox(const ui::MessageBoxRequest& r, QWidget* parent);

}  // namespace tv::qt
