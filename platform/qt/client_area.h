#pragma once
// The main window's client area below the toolbar, painted by the model's
// onPaint. Its coordinates are those of the whole client area (the toolbar
// included, as on Windows), so that y = 80 lies 80 pixels below the menu.
#include <QWidget>

#include "platform/ui/main_window.h"

namespace tv::qt {

// The top of the client area in window coordinates: just below the menu bar.
int ClientTop(const QWidget* window);

class ClientArea : public QWidget {
 public:
  ClientArea(ui::MainWindow& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ui::MainWindow& model_;
};

}  // namespace tv::qt
