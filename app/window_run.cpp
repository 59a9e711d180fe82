#include "app/window_run.h"

#include <clocale>

#include "platform/qt/qt_backend.h"
#include "platform/ui/message_box.h"
#include "shell/data_folder_choice.h"
#include "shell/shell.h"

namespace tv {

int RunWithWindows(int argc, char** argv) {
  qt::QtBackend backend(argc, argv);
  // Qt takes the locale of the environment; numbers written to files keep
  // the point as decimal separator whatever the operator's language.
  std::setlocale(LC_NUMERIC, "C");
  ui::SetBackend(&backend);
  int code = 1;
  std::string folder;
  if (EnterDataFolder(folder)) {
    Shell shell;
    code = shell.Run();
  } else {
    ui::MessageBox(nullptr, "Erro ao criar a pasta de dados " + folder + ".", "Tirvano",
                   ui::kIconError);
  }
  ui::SetBackend(nullptr);
  return code;
}

}  // namespace tv
