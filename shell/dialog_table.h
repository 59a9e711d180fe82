#pragma once
// Dialogs opened by template name (the table dialogs, and the register
// dialogs of their own as they are built).
#include <string>

#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// Runs the dialog of template `tpl`; -1 when the program has none yet.
long RunDialogByTemplate(const std::string& tpl, ui::Window* owner, Session& s);

}  // namespace tv
