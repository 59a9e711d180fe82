/*
 * Holds the process-wide backend, main window and help handler in file-local globals; the pointers
 * are not owned, and CurrentBackend aborts the process when no backend was set.
 */
#include "platform/ui/backend.h"

#include <cstdlib>
#include <cstdio>
#include <utility>

namespace tv::ui {
namespace {
Backend* gBackend = nullptr;
MainWindow* gMainWindow = nullptr;
HelpHandler gHelp;
}  // namespace

void SetHelpHandler(HelpHandler handler) { gHelp = std::move(handler); }
void RequestHelp(Window* owner, const std::string& section) {
  if (gHelp) gHelp(owner, section);
}

void SetBackend(Backend* b) { gBackend = b; }
bool HasBackend() { return gBackend != nullptr; }

Backend& CurrentBackend() {
  if (!gBackend) {
    std::fprintf(stderr, "no user-interface backend\n");
    std::abort();
  }
  return *gBackend;
}

void SetMainWindow(MainWindow* w) { gMainWindow = w; }
MainWindow* TheMainWindow() { return gMainWindow; }

}  // namespace tv::ui
