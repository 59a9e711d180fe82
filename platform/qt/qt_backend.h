#pragma once
// The backend of the real windows, on Qt Widgets. The program selects it by
// creating one (it creates the QApplication) and handing it to
// ui::SetBackend; this header includes no Qt header.
//
//   tv::qt::QtBackend backend(argc, argv);
//   tv::ui::SetBackend(&backend);
//   ... fill the MainWindow model, ui::SetMainWindow(&w) ...
//   backend.ShowMainWindow(w);       // maximised, before the login dialog
//   return backend.RunMainLoop(w);
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/backend.h"

namespace tv::qt {

class QtBackend : public ui::Backend {
 public:
  struct Options {
    // The Qt platform plugin ("offscreen" for tests and measurements without
    // a display); empty: the environment's choice.
    std::string platform;
  };
  // argv must stay valid while the backend lives (main's argv does).
  QtBackend(int argc, char** argv, const Options& options);
  QtBackend(int argc, char** argv) : QtBackend(argc, argv, Options{}) {}
  ~QtBackend() override;
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  // Creates (once per model) and shows the main window, maximised.
  void ShowMainWindow(ui::MainWindow& w) override;
  // Writes a PNG picture of the main window or of an open dialog.
  bool SavePicture(const ui::Window& w, const std::string& path);
  // Calls fn from the event loop after `delayMs` (inside whatever modal loop
  // runs then); afterwards dialogs that ended close and a destroyed main
  // window ends the main loop.
  void Post(std::function<void()> fn, int delayMs = 0);

  int RunMainLoop(ui::MainWindow& w) override;
  void RunModal(ui::Dialog& d) override;
  void ShowEarly(ui::Dialog& d) override;
  void DialogClosed(ui::Dialog& d) override;
  void DialogChanged(ui::Dialog& d) override;
  void Repaint(ui::MainWindow& w) override;
  void TitleChanged(ui::MainWindow& w) override;
  int ShowMessageBox(const ui::MessageBoxRequest& r) override;
  std::optional<std::string> ChoosePath(const ui::PathRequest& r) override;
  std::optional<ui::FontChoice> ChooseFont(const ui::FontRequest& r) override;
  std::optional<std::string> ChoosePrinter(const ui::PrinterRequest& r) override;
  void SetCursor(ui::Cursor c) override;
  void Beep() override;
  std::vector<ui::PendingInput> TakePending() override;
  void Dispatch(const ui::PendingInput& in) override;
  bool OpenExternal(const std::string& target) override;
  bool ShowManual(const std::string& path, const std::string& section) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tv::qt
