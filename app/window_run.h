#pragma once

namespace tv {

// Runs the program in real windows.
int RunWithWindows(int argc, char** argv);

}  // namespace tv
