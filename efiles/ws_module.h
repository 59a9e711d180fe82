#pragma once
// Running the web-service module `postmod`: the program hands it a command
// line, waits for it while the windows stay responsive, shows its progress
// text and reads its message. Only one module runs at a time per program.
#include <string>

#include "platform/ui/window.h"

namespace tv {

// The module's executable: `postmod` beside the program (or, run from the
// build, in the build's postmod folder). The selector of the command line
// (0, 1 or 2) names the .NET module on other systems; here every selector
// means the same program. Empty when it is not installed.
std::string ChooseModule(char selector);

// Runs the module with `commandLine`; mode 1 inside the progress window
// BOXENVWS1, mode 2 without it. Returns 0 failure, 1 success, 2 not
// installed or busy.
int RunWsModule(ui::Window* owner, const std::string& commandLine, int mode);

// The module's message (E01) in a box captioned "Tavu": error icon for
// kind 0, information for kind 1.
void ShowWsMessage(ui::Window* owner, int kind);

// The text of the module's message file, read once and deleted.
std::string TakeWsMessage();

}  // namespace tv
