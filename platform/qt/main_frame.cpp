#include "platform/qt/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "platform/qt/client_area.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/toolbar_images.h"

namespace tv::qt {

MainFrame::MainFrame(ui::MainWindow& model, std::function<void(int)> command,
                     std::function<void()> closed)
    : model_(model), command_(std::move(command)), closed_(std::move(closed)) {
  setObjectName(ToQ(model.className));
  QGuiApplication::setDesktopFileName(ToQ(model.className));
  setWindowIcon(ProgramIcon());
  setContextMenuPolicy(Qt::PreventContextMenu);
  for (const ui::MenuItem& item : model_.menu) {
    if (item.IsPopup())
      BuildMenu(menuBar()->addMenu(ToQ(item.text)), item.children);
    else if (item.IsSeparator())
      menuBar()->addSeparator();
    else
      menuBar()->addAction(CommandAction(ToQ(item.text), item.command));
  }
  BuildToolbar();
  BuildAccelerators();
  client_ = new ClientArea(model_, this);
  setCentralWidget(client_);
  RefreshTitle();
}

QAction* MainFrame::CommandAction(const QString& text, int command) {
  auto* action = new QAction(text, this);
  action->setData(command);
  connect(action, &QAction::triggered, this, [this, command] { command_(command); });
  return action;
}

// Menu texts keep their Windows form: "&" marks the mnemonic and the text
// after "\t" is the accelerator shown at the right.
void MainFrame::BuildMenu(QMenu* into, const std::vector<ui::MenuItem>& items) {
  for (const ui::MenuItem& item : items) {
    if (item.IsPopup())
      BuildMenu(into->addMenu(ToQ(item.text)), item.children);
    else if (item.IsSeparator())
      into->addSeparator();
    else
      into->addAction(CommandAction(ToQ(item.text), item.command));
  }
}

void MainFrame::BuildToolbar() {
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("2000"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(16, 16));
  toolbar_->toggleViewAction()->setVisible(false);
  for (const ui::ToolbarEntry& entry : model_.toolbar) {
    if (entry.IsSeparator()) {
      toolbar_->addSeparator();
      continue;
    }
    QAction* action = CommandAction(ToQ(entry.tip), entry.command);
    action->setIcon(ToolbarIcon(entry.image));
    action->setToolTip(ToQ(entry.tip));
    toolbar_->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, toolbar_);
}

// The accelerators work while the main window is active, as the table is
// translated only by the main message loop (modal dialogs block it).
void MainFrame::BuildAccelerators() {
  for (const ui::Accelerator& a : model_.accelerators) {
    QKeySequence keys = AcceleratorSequence(a);
    if (keys.isEmpty()) continue;
    QAction* action = CommandAction(ToQ(a.Describe()), a.command);
    action->setObjectName(QStringLiteral("accelerator"));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
}

void MainFrame::RefreshTitle() {
  setWindowTitle(ToQ(model_.Title()));
  // The status bar appears with its first line (a record saved).
  const QString line = ToQ(model_.StatusLine());
  if (!line.isEmpty() || findChild<QStatusBar*>()) statusBar()->showMessage(line);
}

void MainFrame::RepaintClient() { client_->update(); }

QPoint MainFrame::ClientOrigin() const { return mapToGlobal(QPoint(0, ClientTop(this))); }

void MainFrame::closeEvent(QCloseEvent* e) {
  e->ignore();  // the backend closes the window once the model is destroyed
  closed_();
}

}  // namespace tv::qt
