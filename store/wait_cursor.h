#pragma once
// The hourglass shown while the record store works, and the message pump
// that keeps windows painted during its long loops. Both do nothing when no
// user-interface backend is present (batch tools, benchmarks).
#include "platform/ui/backend.h"

namespace tv {

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool shown_ = false;
  ui::Cursor previous_ = ui::Cursor::Arrow;
};

// Lets pending paints through; keys and clicks made meanwhile are dropped.
void LetPaintsThrough(ui::Window* owner);

}  // namespace tv
