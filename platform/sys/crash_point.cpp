#include "platform/sys/crash_point.h"

#include <unistd.h>

namespace tv::sys {
namespace {

std::string& Armed() {
  static std::string armed;
  return armed;
}

}  // namespace

void CrashPoint(const char* step) {
  if (!Armed().empty() && Armed() == step) ::_exit(kCrashExitCode);
}

void ArmCrashPoint(const std::string& step) { Armed() = step; }

}  // namespace tv::sys
