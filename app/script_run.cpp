#include "app/script_run.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "admin/login_dialog.h"
#include "platform/ui/headless/headless_backend.h"
#include "shell/shell.h"

namespace tv {
int RunScriptFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cout << "script error: " << path << " cannot be read\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  ui::HeadlessBackend backend(std::cout);
  if (!backend.LoadText(text.str())) return 2;
  backend.SetLogin("BOXPASUS1", FillLogin);
  ui::SetBackend(&backend);
  Shell shell;
  shell.Run();
  ui::SetBackend(nullptr);
  return backend.ExitStatus();
}

}  // namespace tv
