#include "app/window_run.h"

#include <clocale>

#include "platform/qt/qt_backend.h"
#include "shell/shell.h"

namespace tv {

int RunWithWindows(int argc, char** argv) {
  qt::QtBackend backend(argc, argv);
  // Qt takes the locale of the environment; numbers written to files keep
  // the point as decimal separator whatever the operator's language.
  std::setlocale(LC_NUMERIC, "C");
  ui::SetBackend(&backend);
  Shell shell;
  int code = shell.Run();
  ui::SetBackend(nullptr);
  return code;
}

}  // namespace tv
