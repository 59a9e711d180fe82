#pragma once
// Dialogs opened by template name (table dialogs, the payroll responsible)
// and by command number (the forms and electronic-files dispatchers).
#include <string>

#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// Runs the dialog of template `tpl`; -1 when the program has none yet.
long RunDialogByTemplate(const std::string& tpl, ui::Window* owner, Session& s);
// The dialog of a command from 300 to 499; nothing when it has none yet.
void RunDispatchedDialog(int command, ui::Window* owner, Session& s);

}  // namespace tv
