#pragma once
// The program's spine: the main window, the operator's session and the
// turning of every command into a dialog.
#include <string>

#include "platform/ui/main_window.h"
#include "store/session.h"

namespace tv {

class Shell {
 public:
  Shell();

  // Start-up to exit: the desktop refusal, login, period folders, the
  // restored selection, the working date, the message loop. Returns the
  // exit code.
  int Run();

  // mode 0 at start-up, 1 after a choice in the selection list (the current
  // record of the employer file), 2 after the employer dialog closed.
  void RestoreSelection(int mode);
  void RunCommand(int command);

  Session& session() { return session_; }
  ui::MainWindow& window() { return window_; }

 private:
  void Paint(ui::Canvas& canvas);
  void UpdateTitle();
  std::string EmployerName();

  ui::MainWindow window_;
  Session session_;
  // The status area is painted only for an operator whose name could be
  // read: known after the login and after every restore of the selection.
  bool operatorKnown_ = false;
  // The last employer record read, cleared at start-up.
  long cachedRecord_ = -1;
  std::string cachedName_;
};

}  // namespace tv
