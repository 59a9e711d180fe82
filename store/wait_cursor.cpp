#include "store/wait_cursor.h"

#include "platform/ui/message_pump.h"

namespace tv {

WaitCursor::WaitCursor() {
  if (!ui::HasBackend()) return;
  shown_ = true;
  previous_ = ui::CurrentBackend().CurrentCursor();
  ui::CurrentBackend().SetCursor(ui::Cursor::Wait);
}

WaitCursor::~WaitCursor() {
  if (shown_ && ui::HasBackend()) {
    ui::CurrentBackend().SetCursor(previous_);
  }
}

void LetPaintsThrough(ui::Window* owner) {
  if (ui::HasBackend()) ui::PeekMessage2(owner, false);
}

}  // namespace tv
