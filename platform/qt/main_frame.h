#pragma once
// The main window: title, menu bar, accelerators, toolbar and the client
// area, all taken from the main-window model. Commands go back through the
// `command` callback; closing the window destroys it.
#include <QMainWindow>
#include <QPoint>
#include <functional>

#include "platform/ui/main_window.h"

class QMenu;
class QToolBar;

namespace tv::qt {

class ClientArea;

class MainFrame : public QMainWindow {
  Q_OBJECT

 public:
  MainFrame(ui::MainWindow& model, std::function<void(int)> command, std::function<void()> closed);

  ui::MainWindow& Model() { return model_; }
  void RefreshTitle();
  void RepaintClient();
  // The screen position of the top left of the client area (below the menu).
  QPoint ClientOrigin() const;
  QToolBar* Toolbar() const { return toolbar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildMenu(QMenu* into, const std::vector<ui::MenuItem>& items);
  void BuildToolbar();
  void BuildAccelerators();
  QAction* CommandAction(const QString& text, int command);

  ui::MainWindow& model_;
  std::function<void(int)> command_;
  std::function<void()> closed_;
  QToolBar* toolbar_ = nullptr;
  ClientArea* client_ = nullptr;
};

}  // namespace tv::qt
