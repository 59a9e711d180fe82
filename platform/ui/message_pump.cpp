#include "platform/ui/message_pump.h"

#include "platform/ui/backend.h"
#include "platform/ui/main_window.h"
#include "platform/ui/message_box.h"

namespace tv::ui {

bool PeekMessage2(Window* owner, bool interruptible) {
  Backend& b = CurrentBackend();
  for (const PendingInput& in : b.TakePending()) {
    if (!interruptible) {
      if (in.kind == PendingInput::Paint) b.Dispatch(in);
      continue;
    }
    bool stop = (in.kind == PendingInput::Key && in.key == kVkEscape) ||
                (in.kind != PendingInput::Paint && (in.message == 0 || in.message == 0x0300));
    if (stop) {
      b.Beep();
      b.SetCursor(Cursor::Arrow);
      MessageBox(owner, "Interrompido.", "PeekMessage2", kIconInformation);
      return true;
    }
    b.Dispatch(in);
  }
  b.SetCursor(Cursor::Wait);
  return false;
}

}  // namespace tv::ui
