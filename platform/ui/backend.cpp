#include "platform/ui/backend.h"

#include <cstdlib>
#include <cstdio>

namespace tv::ui {
namespace {
Backend* gBackend = nullptr;
MainWindow* gMainWindow = nullptr;
}  // namespace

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
