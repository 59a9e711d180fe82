#pragma once
// Windows virtual-key codes (as the accelerator tables and the message pump
// use them) against Qt keys.
#include <QKeySequence>

#include "platform/ui/main_window.h"

namespace tv::qt {

// The key sequence of an accelerator; empty when the key has no Qt match.
QKeySequence AcceleratorSequence(const ui::Accelerator& a);
// The virtual key of a Qt key, 0 when there is none.
int VirtualKey(int qtKey);

}  // namespace tv::qt
