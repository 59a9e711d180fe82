#pragma once
// The shared list dialog: lists the records of the session's work file and
// opens, creates, deletes or selects one of them, by dialog mode.
#include <string>

#include "platform/ui/window.h"

namespace tv {

class Shell;

// Opens list template `tpl` on the session's work file, mode and kind; a
// non-empty `title` replaces the template's caption.
void RunListDialog(Shell& shell, const std::string& tpl, const std::string& title);

// The open-by-file step: the register dialog of the session's work file, for
// a new record (mode 1) or the current record (mode 2).
void OpenByFile(Shell& shell, ui::Window* owner);

}  // namespace tv
