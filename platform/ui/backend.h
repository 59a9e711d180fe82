#pragma once
// What a backend does for the dialog model: run the main loop and modal
// loops, show message boxes and choices, cursors, and hand pending input to
// the message pump. Exactly one backend is current in a process; the
// headless one is used by tests and `--script`, the Qt one by the program.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/main_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/requests.h"

namespace tv::ui {

enum class Cursor { Arrow, Wait };

// One input event taken out of the queue by the message pump.
struct PendingInput {
  enum Kind { Paint, Key, Mouse, Other } kind = Other;
  int key = 0;      // virtual key of a key press
  int message = -1;  // the Windows message number it stands for (0 is WM_NULL), -1 unknown
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the main window (maximised) before the start-up dialogs.
  virtual void ShowMainWindow(MainWindow& w) {}
  // Runs until the main window is destroyed; returns its exit code.
  virtual int RunMainLoop(MainWindow& w) = 0;
  // Runs the modal loop of an initialised dialog until it ends.
  virtual void RunModal(Dialog& d) = 0;
  // Shows a dialog that works from its initialisation (a progress window)
  // before its modal loop, so that it is seen while it works.
  virtual void ShowEarly(Dialog& d) {}
  virtual void DialogClosed(Dialog& d) {}
  // The model of an open dialog changed outside an event (mirror it).
  virtual void DialogChanged(Dialog& d) {}
  virtual void Repaint(MainWindow& w) {}
  virtual void TitleChanged(MainWindow& w) {}  // the title or the status line

  virtual int ShowMessageBox(const MessageBoxRequest& r) = 0;
  virtual std::optional<std::string> ChoosePath(const PathRequest& r) = 0;
  virtual std::optional<FontChoice> ChooseFont(const FontRequest& r) = 0;
  virtual std::optional<std::string> ChoosePrinter(const PrinterRequest& r) = 0;

  virtual void SetCursor(Cursor c) { cursor_ = c; }
  Cursor CurrentCursor() const { return cursor_; }
  virtual void Beep() {}
  // Takes every pending input out of the queue (the message pump decides
  // which to dispatch) and dispatches those it is given back.
  virtual std::vector<PendingInput> TakePending() = 0;
  virtual void Dispatch(const PendingInput& in) {}

  // Opens a document or web address with the desktop's handler.
  virtual bool OpenExternal(const std::string& target) = 0;
  // Shows the HTML manual at `path` in a window of the program, at the
  // element whose id is `section` ("" the top). False when the backend has
  // no such window.
  virtual bool ShowManual(const std::string& path, const std::string& section) { return false; }

 private:
  Cursor cursor_ = Cursor::Arrow;
};

void SetBackend(Backend* b);
Backend& CurrentBackend();
bool HasBackend();

// What F1 in a dialog asks for: the program sets the handler (the manual at
// the section of the dialog's template); without one F1 does nothing.
using HelpHandler = std::function<void(Window* owner, const std::string& section)>;
void SetHelpHandler(HelpHandler handler);
void RequestHelp(Window* owner, const std::string& section);

// The main window, when the program has one.
void SetMainWindow(MainWindow* w);
MainWindow* TheMainWindow();

}  // namespace tv::ui
