#pragma once
// The message pump of long loops: keeps the windows painted and, when
// interruptible, lets the operator stop the loop with Esc.
#include "platform/ui/window.h"

namespace tv::ui {

// Not interruptible: every pending input is taken out, only paints are
// dispatched (keys and clicks made during the loop are lost); then the wait
// cursor is shown. Returns false.
// Interruptible: every pending input is dispatched; an Esc key press, or a
// message 0 or 0x0300, beeps, shows "Interrompido." and returns true at once.
bool PeekMessage2(Window* owner, bool interruptible);

}  // namespace tv::ui
