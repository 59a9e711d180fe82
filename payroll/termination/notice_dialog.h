#pragma once
// BOX341 "Aviso Prévio": the notice option, date and days of a worker of the
// selected employer, written into the worker record.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// Returns 1 when the notice was saved.
long RunNoticeDialog(ui::Window* owner, Session& s);

}  // namespace tv
