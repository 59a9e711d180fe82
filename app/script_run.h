#pragma once
#include <string>

namespace tv {

// Runs the program on the headless backend with the actions of a script
// file; returns the script's exit status.
int RunScriptFile(const std::string& path);

}  // namespace tv
