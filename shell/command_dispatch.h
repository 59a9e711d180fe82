#pragma once

namespace tv {

class Shell;

// Turns a menu, accelerator or toolbar command into its dialog, after
// setting the session's dialog mode, register kind and work file.
void DispatchCommand(Shell& shell, int command);

}  // namespace tv
