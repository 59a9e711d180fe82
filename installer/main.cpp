// installer [mode]: finishes the installation or the update of the payroll
// program. It converts the shipped data files into record files, makes the
// menu entry and the desktop shortcut, and reports once in a message box:
// a real one on a desktop, a line "[CAPTION] TEXT -> ok" on the standard
// output without a display.
#include <cstdlib>
#include <iostream>

#include "installer/install_run.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/message_box.h"
#ifdef TV_WITH_QT
#include "platform/qt/qt_backend.h"
#endif

namespace {

#ifdef TV_WITH_QT
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}
#endif

void Report(const tv::installer::ClosingMessage& m) {
  tv::ui::MessageBox(nullptr, m.text, m.caption, tv::ui::kIconInformation);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tv;
  const int mode = installer::ModeOf(argc, argv);
  const installer::ClosingMessage message = installer::RunInstall(mode, installer::SettingOfThisProcess());
#ifdef TV_WITH_QT
  if (HasDisplay()) {
    qt::QtBackend backend(argc, argv);
    ui::SetBackend(&backend);
    Report(message);
    ui::SetBackend(nullptr);
    return 0;
  }
#endif
  ui::HeadlessBackend backend(std::cout);
  ui::SetBackend(&backend);
  Report(message);
  ui::SetBackend(nullptr);
  return 0;
}
