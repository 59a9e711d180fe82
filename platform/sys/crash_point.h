#pragma once
// Named steps of the file changes that take more than one write (moving a
// record and cutting the file, replacing a register). A test arms one step
// in a child process; reaching it ends that process at once, without
// flushing or closing anything, as a kill or a power cut would. Unarmed, a
// step costs one comparison.
#include <string>

namespace tv::sys {

constexpr int kCrashExitCode = 86;

// Ends the process with kCrashExitCode when `step` is the armed one.
void CrashPoint(const char* step);

// Arms `step` for this process; "" disarms.
void ArmCrashPoint(const std::string& step);

}  // namespace tv::sys
